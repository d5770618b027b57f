// The scene-file form of state machines: the definition's keys are the component's fields,
//   {"name", "startState", "events": [...], "variables": [{"name", "kind", "value"}],
//    "states": [{"name", "actions": [{"type", parameters...}], "transitions": [{"event", "to"}]}]}
// and a parameter is null (unset), {"var": "name"}, "@owner" (object parameters) or a constant.
#include "platform/io/machine_codec.hpp"

#include <fmt/format.h>

#include "platform/io/extension_codec.hpp"
#include "platform/machine/state_machine.hpp"

namespace orbitkit {
namespace {

using scene_json::DecodeFloat;
using scene_json::Describe;
using scene_json::Element;
using scene_json::EncodeFloat;
using scene_json::Json;
using scene_json::Member;
using scene_json::ReadContext;
using scene_json::WriteContext;

// Turns a VarKind into a type, so that a generic lambda given a Kind object can read it back at
// compile time as decltype(tag)::value and choose VarType<K> from it.
template <VarKind K>
using Kind = std::integral_constant<VarKind, K>;

// Calls f(Kind<K>{}) for the kind `k`.
template <class F>
void WithKind(VarKind k, F&& f) {
  // There is no default case: a value outside the six kinds calls nothing, so a variable the
  // callback should fill keeps what it held before.
  switch (k) {
    case VarKind::Float:
      return f(Kind<VarKind::Float>{});
    case VarKind::Bool:
      return f(Kind<VarKind::Bool>{});
    case VarKind::String:
      return f(Kind<VarKind::String>{});
    case VarKind::Object:
      return f(Kind<VarKind::Object>{});
    case VarKind::Vector3:
      return f(Kind<VarKind::Vector3>{});
    case VarKind::ObjectArray:
      return f(Kind<VarKind::ObjectArray>{});
  }
}

// The wording that follows "expected" in problem messages; ReadParam and ReadVariable add their
// own endings to it.
constexpr std::string_view LiteralForm(VarKind k) {
  switch (k) {
    case VarKind::Float:
      return "a number";
    case VarKind::Bool:
      return "true or false";
    case VarKind::String:
      return "a string";
    case VarKind::Object:
      return "an object reference ({\"path\": ...} or {\"id\": ...})";
    case VarKind::Vector3:
      return "an array of 3 numbers";
    case VarKind::ObjectArray:
      return "an array of object references";
  }
  return "?";
}

// ---------------------------------------------------------------------------------------------
// Constants

bool ReadObject(ReadContext& ctx, const Json& j, const std::string& path, Ref<GameObject>& out) {
  // null passes this check because an element of an object array may be null. For a single object,
  // ReadLiteral has already turned null away before calling this.
  if (!j.is_null() && !j.is_object()) {
    ctx.Problem(path,
                fmt::format("expected {}, found {}", LiteralForm(VarKind::Object), Describe(j)));
    return false;
  }
  Object* found = nullptr;
  // A failed lookup returns with no message added here, and `out` keeps its old value.
  if (!ctx.ResolveReference(j, path, TypeOf<GameObject>(), found)) return false;
  auto* object = dynamic_cast<GameObject*>(found);
  // dynamic_cast of a null pointer gives null, so `found` has to be tested as well: a reference
  // that resolved to nothing is accepted and stored as null, while one that resolved to something
  // other than a GameObject is a problem.
  if (found != nullptr && object == nullptr) {
    ctx.Problem(path, "refers to a component; a machine's objects are scene objects");
    return false;
  }
  out = object;
  return true;
}

// Reads a constant of kind K; false (with the problem reported, mentioning `forms`) otherwise.
template <VarKind K>
bool ReadLiteral(ReadContext& ctx, const Json& j, const std::string& path, VarType<K>& out,
                 std::string_view forms) {
  // Reports a value of the wrong JSON type and returns false, so that each branch can refuse with
  // a single return.
  auto wrong = [&] {
    ctx.Problem(path, fmt::format("expected {}, found {}", forms, Describe(j)));
    return false;
  };
  if constexpr (K == VarKind::Float) {
    std::string error;
    // A string goes on to DecodeFloat as a number does; if that refuses it, its own error text is
    // reported instead of the "expected ..." message.
    if (!j.is_number() && !j.is_string()) return wrong();
    if (!DecodeFloat(j, out, error)) {
      ctx.Problem(path, error);
      return false;
    }
    return true;
  } else if constexpr (K == VarKind::Bool) {
    if (!j.is_boolean()) return wrong();
    out = j.get<bool>();
    return true;
  } else if constexpr (K == VarKind::String) {
    if (!j.is_string()) return wrong();
    out = j.get<std::string>();
    return true;
  } else if constexpr (K == VarKind::Object) {
    // null is refused here. It has a meaning only to the callers, which deal with it first:
    // ReadParam unsets the parameter and ReadVariable leaves the reference empty.
    if (!j.is_object()) return wrong();
    return ReadObject(ctx, j, path, out);
  } else if constexpr (K == VarKind::Vector3) {
    if (!j.is_array() || j.size() != 3) return wrong();
    // Stops at the first component that fails and names that element. `out` may then hold some new
    // components, so a caller must drop it when the result is false; both callers read into a
    // local value for that reason.
    for (std::size_t i = 0; i < 3; ++i) {
      std::string error;
      if (!DecodeFloat(j[i], out[static_cast<int>(i)], error)) {
        ctx.Problem(Element(path, i), error);
        return false;
      }
    }
    return true;
  } else {
    if (!j.is_array()) return wrong();
    bool ok = true;
    // Sized before reading so that out[i] exists for each element; ReadObject doesn't touch the
    // slot of an element that fails, which stays null.
    out.assign(j.size(), nullptr);
    // ReadObject stands to the left of && so that it runs even when `ok` is already false. For [5,
    // null, "x"] both element 0 and element 2 are reported in one pass; with the operands swapped,
    // element 2 would be skipped.
    for (std::size_t i = 0; i < j.size(); ++i)
      ok = ReadObject(ctx, j[i], Element(path, i), out[i]) && ok;
    return ok;
  }
}

// The counterpart of ReadLiteral. `path` is handed to ctx.Reference for object kinds and is not
// used for the others.
template <VarKind K>
Json WriteLiteral(WriteContext& ctx, const VarType<K>& v, const std::string& path) {
  if constexpr (K == VarKind::Float) {
    return EncodeFloat(v);
  } else if constexpr (K == VarKind::Bool || K == VarKind::String) {
    return v;
  } else if constexpr (K == VarKind::Object) {
    // An empty reference becomes null, which ReadVariable accepts as the value of an object
    // variable and ReadObject lets through as an array element.
    return v.Get() != nullptr ? ctx.Reference(*v.Get(), TypeOf<GameObject>(), path) : Json(nullptr);
  } else if constexpr (K == VarKind::Vector3) {
    return Json::array({EncodeFloat(v.x), EncodeFloat(v.y), EncodeFloat(v.z)});
  } else {
    Json a = Json::array();
    for (std::size_t i = 0; i < v.size(); ++i)
      a.push_back(WriteLiteral<VarKind::Object>(ctx, v[i], Element(path, i)));
    return a;
  }
}

// ---------------------------------------------------------------------------------------------
// Parameters

template <VarKind K>
void ReadParam(ReadContext& ctx, const Json& j, const std::string& path, VarParam<K>& p) {
  // The forms are tried in the order null, variable, owner, constant. When one is malformed, the
  // problem is reported and `p` keeps what it held.
  if (j.is_null()) {
    p.Unset();
    return;
  }
  // Must come before the constant: an object reference is a JSON object too, and only the "var"
  // key tells them apart. {"path": ...} falls through to ReadLiteral, while {"var": "a", "id": 1}
  // is refused because a binding has exactly one key.
  if (j.is_object() && j.contains("var")) {
    if (j.size() != 1 || !j["var"].is_string() || j["var"].get_ref<const std::string&>().empty()) {
      ctx.Problem(path, "a variable is named as {\"var\": \"name\"}");
      return;
    }
    p.Bind(j["var"].get<std::string>());
    return;
  }
  // Only object parameters know this form. For a string parameter "@owner" is ordinary text and is
  // read as a constant.
  if constexpr (K == VarKind::Object)
    if (j.is_string() && j.get_ref<const std::string&>() == "@owner") {
      p.Owner();
      return;
    }
  // Lists what this parameter accepts, for the message of ReadLiteral. A Float parameter gives: a
  // number, {"var": name} or null. The doubled braces are fmt's escape for single ones.
  const std::string forms = fmt::format("{}{}, {{\"var\": name}} or null", LiteralForm(K),
                                        K == VarKind::Object ? ", \"@owner\"" : "");
  VarType<K> value{};
  // The value is read into a local first, so a constant that fails halfway never reaches the
  // parameter.
  if (ReadLiteral<K>(ctx, j, path, value, forms)) p.Constant(std::move(value));
}

template <VarKind K>
Json WriteParam(WriteContext& ctx, VarParam<K>& p, const std::string& path) {
  // The three sources without a literal return at once; Constant leaves the switch and has its
  // value written below.
  switch (p.GetSource()) {
    case MachineParam::Source::Unset:
      return nullptr;
    case MachineParam::Source::Variable:
      // nlohmann builds an object, not an array, from a list whose elements are all pairs led by a
      // string, so this gives {"var": "speed"} for a variable named speed.
      return Json{{"var", p.VariableName()}};
    case MachineParam::Source::Owner:
      return "@owner";
    case MachineParam::Source::Constant:
      break;
  }
  return WriteLiteral<K>(ctx, p.Value(), path);
}

// null gives a default-made reference, the form in which an unset one is written. An empty name is
// a problem rather than another way to say unset, and a problem leaves `e` as it was.
void ReadEvent(ReadContext& ctx, const Json& j, const std::string& path, MachineEventRef& e) {
  if (j.is_null()) {
    e = MachineEventRef();
  } else if (j.is_string() && !j.get_ref<const std::string&>().empty()) {
    e = MachineEventRef(j.get<std::string>());
  } else {
    ctx.Problem(path, "expected an event's name or null, found " + Describe(j));
  }
}

// ---------------------------------------------------------------------------------------------
// The definition

void UnknownKeys(ReadContext& ctx, const Json& j, const std::string& path,
                 std::initializer_list<std::string_view> known, std::string_view what) {
  // `j` must be an object, since key() of a nlohmann iterator throws for other types; the callers
  // test that first. An unknown key is reported but stops nothing, so the known keys are still
  // read and their problems show up in the same pass.
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool found = false;
    for (std::string_view k : known)
      found = found || k == it.key();
    if (found) continue;
    std::string list;
    for (std::string_view k : known)
      list += (list.empty() ? "" : ", ") + std::string(k);
    ctx.Problem(Member(path, it.key()),
                fmt::format("unknown key \"{}\" of {}; expected {}", it.key(), what, list));
  }
}

// The member `key` of `j` when it is of the wanted JSON type; nullptr (with a problem when it is
// there but of another type) otherwise.
const Json* Get(ReadContext& ctx, const Json& j, std::string_view key, const std::string& path,
                bool (Json::*is)() const noexcept, std::string_view expected,
                bool required = false) {
  // The pointer returned points into `j` and is valid only as long as `j` is unchanged. `is` is
  // the Json type test to apply, such as &Json::is_string.
  auto it = j.find(key);
  if (it == j.end()) {
    // A missing member has no path of its own, so the problem is placed on the object that should
    // hold it. A missing optional member returns nullptr silently.
    if (required) ctx.Problem(path, fmt::format("\"{}\" is missing", key));
    return nullptr;
  }
  // A member that is present but null counts as the wrong type, even when it is optional:
  // "startState": null is reported.
  if (!((*it).*is)()) {
    ctx.Problem(Member(path, key), fmt::format("expected {}, found {}", expected, Describe(*it)));
    return nullptr;
  }
  return &*it;
}

// What the file's items became, so that problems found later name the file's JSON paths.
struct Places {
  // Each entry is the index in the JSON list of an item that was kept, in the order of keeping.
  // With events ["a", 5, "b"] the second is refused and `events` holds 0 and 2, so a problem with
  // the definition's event 1 is reported at element 2 of the file.
  std::vector<std::size_t> events, variables, states;
  // Gains one entry for each state added, so the outer index is the definition's state index and
  // the inner one its action index.
  std::vector<std::vector<std::size_t>> actions;  // per state
};

void ReadVariable(ReadContext& ctx, const Json& v, const std::string& at, MachineDefinition& d,
                  bool& ok) {
  // Stays false until the variable is in d.variables; the caller records the JSON index only on
  // true, which keeps Places in step with the definition.
  ok = false;
  if (!v.is_object()) {
    ctx.Problem(at, "expected a variable ({\"name\", \"kind\", \"value\"}), found " + Describe(v));
    return;
  }
  UnknownKeys(ctx, v, at, {"name", "kind", "value"}, "a variable");
  const Json* name = Get(ctx, v, "name", at, &Json::is_string, "a string", true);
  const Json* kind = Get(ctx, v, "kind", at, &Json::is_string, "a kind's name", true);
  // Tested after both lookups, so a variable that lacks both its name and its kind gets both
  // problems at once.
  if (name == nullptr || kind == nullptr) return;
  int k = -1;
  // The position in kVarKindNames is cast to VarKind below, so the names must stand in the order
  // of the enumerators, numbered from 0.
  for (std::size_t i = 0; i < kVarKindNames.size(); ++i)
    if (kVarKindNames[i] == kind->get_ref<const std::string&>()) k = static_cast<int>(i);
  if (k < 0) {
    ctx.Problem(Member(at, "kind"), fmt::format("unknown kind {}; expected float, bool, string, "
                                                "object, vector3 or objectArray",
                                                kind->dump()));
    return;
  }
  MachineVariable made{name->get<std::string>(), {}};
  bool read = true;
  // The kind is known only at run time but VarType<K> needs it at compile time; the lambda is
  // instantiated once for each kind, and WithKind runs the matching one.
  WithKind(static_cast<VarKind>(k), [&](auto kindTag) {
    constexpr VarKind K = decltype(kindTag)::value;
    VarType<K> value{};
    // Without a "value" the variable keeps the value-initialised VarType<K>, and an object
    // variable treats null the same way. For any other kind null goes to ReadLiteral and is
    // reported.
    if (auto it = v.find("value"); it != v.end() && !(K == VarKind::Object && it->is_null()))
      read = ReadLiteral<K>(ctx, *it, Member(at, "value"), value,
                            fmt::format("{} (a {} variable)", LiteralForm(K), KindName(K)));
    made.value = std::move(value);
  });
  // A variable whose value failed is dropped whole, although made.value has been assigned by now.
  if (!read) return;
  d.variables.push_back(std::move(made));
  ok = true;
}

void ReadAction(ReadContext& ctx, const Json& a, const std::string& at, MachineState& s, bool& ok) {
  ok = false;
  if (!a.is_object()) {
    ctx.Problem(at, "expected an action ({\"type\": ..., parameters...}), found " + Describe(a));
    return;
  }
  const Json* type = Get(ctx, a, "type", at, &Json::is_string, "an action's name", true);
  if (type == nullptr) return;
  // The name in the file selects the registered type, and its ActionInfo supplies both the means
  // to create the action and the description of its fields.
  const ActionInfo* info = ActionRegistry::Find(type->get_ref<const std::string&>());
  if (info == nullptr) {
    ctx.Problem(Member(at, "type"), fmt::format("unknown action {}", type->dump()));
    return;
  }
  // The action is added before its parameters are read, and `ok` becomes true even if some of them
  // have problems. The state then holds the action, so its index must be recorded for Places to
  // match.
  MachineAction& made = s.AddAction(*info);
  // A copy, because "type" names the action and is not one of its fields; it is removed before
  // ReadFields goes through the rest.
  Json params = a;
  params.erase("type");
  scene_json::ReadFields(ctx, params, at, *info->type, info->type->Cast(made));
  ok = true;
}

void ReadTransitions(ReadContext& ctx, const Json& list, const std::string& path, MachineState& s) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& t = list[i];
    const std::string at = Element(path, i);
    if (!t.is_object()) {
      ctx.Problem(at, "expected a transition ({\"event\", \"to\"}), found " + Describe(t));
      continue;
    }
    UnknownKeys(ctx, t, at, {"event", "to"}, "a transition");
    const Json* event = Get(ctx, t, "event", at, &Json::is_string, "an event's name", true);
    const Json* to = Get(ctx, t, "to", at, &Json::is_string, "a state's name", true);
    // Only a complete transition is added. The target is kept as a name and not looked up here, so
    // a transition may lead to a state that comes later in the file.
    if (event != nullptr && to != nullptr)
      s.AddTransition(event->get<std::string>(), to->get<std::string>());
  }
}

void ReadState(ReadContext& ctx, const Json& j, const std::string& at, MachineDefinition& d,
               Places& places) {
  if (!j.is_object()) {
    ctx.Problem(
        at, "expected a state ({\"name\", \"actions\", \"transitions\"}), found " + Describe(j));
    return;
  }
  UnknownKeys(ctx, j, at, {"name", "actions", "transitions"}, "a state");
  const Json* name = Get(ctx, j, "name", at, &Json::is_string, "a string", true);
  // A state without a usable name is not added, and its actions and transitions are not read.
  // ReadMachine sees this from the unchanged number of states.
  if (name == nullptr) return;
  // The reference is used only within this call, before another state is added.
  MachineState& s = d.AddState(name->get<std::string>());
  // Added along with the state, whether or not it has an "actions" list; otherwise the entries of
  // later states would shift.
  places.actions.emplace_back();
  if (const Json* list = Get(ctx, j, "actions", at, &Json::is_array, "an array")) {
    const std::string path = Member(at, "actions");
    for (std::size_t i = 0; i < list->size(); ++i) {
      bool ok = false;
      ReadAction(ctx, (*list)[i], Element(path, i), s, ok);
      // Only an action that was added gets an entry: if the first of three is of an unknown type,
      // the entries are 1 and 2.
      if (ok) places.actions.back().push_back(i);
    }
  }
  if (const Json* list = Get(ctx, j, "transitions", at, &Json::is_array, "an array"))
    ReadTransitions(ctx, *list, Member(at, "transitions"), s);
}

// The JSON path of a problem's site.
std::string PathOf(const std::string& path, const MachineSite& site, const Places& p) {
  using Part = MachineSite::Part;
  // vector::at checks the index, so a site that doesn't match the recorded places throws
  // std::out_of_range instead of reading past the end. A negative index turns into a huge one and
  // throws too.
  const auto at = [](const std::vector<std::size_t>& places, int i) {
    return places.at(static_cast<std::size_t>(i));
  };
  switch (site.part) {
    case Part::Machine:
      return path;
    case Part::StartState:
      return Member(path, "startState");
    case Part::Event:
      return Element(Member(path, "events"), at(p.events, site.index));
    case Part::Variable:
      return Element(Member(path, "variables"), at(p.variables, site.index));
    default:
      break;
  }
  // The parts left all lie inside a state, with site.index as the state's index. If the file's
  // state 1 was refused, `states` holds 0 and 2, and a site with index 1 leads to element 2.
  std::string s = Element(Member(path, "states"), at(p.states, site.index));
  if (site.part == Part::State) return Member(s, "name");
  if (site.part == Part::TransitionEvent || site.part == Part::TransitionTarget)
    return Member(Element(Member(s, "transitions"), static_cast<std::size_t>(site.transition)),
                  site.part == Part::TransitionEvent ? "event" : "to");
  // Two lookups: site.index selects the state's list of recorded actions, and site.action the
  // entry in it.
  s = Element(Member(s, "actions"),
              at(p.actions.at(static_cast<std::size_t>(site.index)), site.action));
  if (site.part == Part::Param) {
    // A parameter inside an array comes with its index in the name. For "points[2]" the member is
    // "points", and "[2]" is appended unchanged; without a bracket, substr takes the whole name.
    const std::size_t bracket = site.param.find('[');
    s = Member(s, site.param.substr(0, bracket));
    if (bracket != std::string::npos) s += site.param.substr(bracket);
  }
  return s;
}

void ReadMachine(ReadContext& ctx, const Json& j, const std::string& path, MachineDefinition& d) {
  // Starts from an empty definition, so nothing read earlier survives, not even when `j` turns out
  // not to be an object.
  d = MachineDefinition();
  if (!j.is_object()) {
    ctx.Problem(path, "expected a state machine's fields, found " + Describe(j));
    return;
  }
  UnknownKeys(ctx, j, path, {"name", "startState", "events", "variables", "states"},
              "a StateMachine");
  // At this level no key is required: a missing one raises no problem here and leaves the default.
  if (const Json* name = Get(ctx, j, "name", path, &Json::is_string, "a string"))
    d.name = name->get<std::string>();
  if (const Json* start = Get(ctx, j, "startState", path, &Json::is_string, "a state's name"))
    d.startState = start->get<std::string>();
  Places places;
  if (const Json* list = Get(ctx, j, "events", path, &Json::is_array, "an array"))
    for (std::size_t i = 0; i < list->size(); ++i) {
      // A refused event gets neither an AddEvent call nor an entry in `places`, which keeps the
      // two in step.
      if (!(*list)[i].is_string()) {
        ctx.Problem(Element(Member(path, "events"), i),
                    "expected an event's name, found " + Describe((*list)[i]));
        continue;
      }
      d.AddEvent((*list)[i].get<std::string>());
      places.events.push_back(i);
    }
  if (const Json* list = Get(ctx, j, "variables", path, &Json::is_array, "an array"))
    for (std::size_t i = 0; i < list->size(); ++i) {
      bool ok = false;
      ReadVariable(ctx, (*list)[i], Element(Member(path, "variables"), i), d, ok);
      if (ok) places.variables.push_back(i);
    }
  if (const Json* list = Get(ctx, j, "states", path, &Json::is_array, "an array"))
    for (std::size_t i = 0; i < list->size(); ++i) {
      // ReadState returns no result, so growth of d.states is the sign that the state was kept.
      const std::size_t before = d.states.size();
      ReadState(ctx, (*list)[i], Element(Member(path, "states"), i), d, places);
      if (d.states.size() > before) places.states.push_back(i);
    }
  // Has to come last: names may refer to items anywhere in the machine, and PathOf needs the
  // finished `places` to turn the definition's indexes back into the file's.
  d.Resolve(false, nullptr, [&](const MachineSite& site, std::string message) {
    ctx.Problem(PathOf(path, site, places), std::move(message));
  });
}

// Writes the same keys ReadMachine knows, all of them even when a list is empty. Paths here use
// the definition's own indexes, since the lists are written in full and in order.
Json WriteMachine(WriteContext& ctx, MachineDefinition& d, const std::string& path) {
  Json j = Json::object();
  j["name"] = d.name;
  j["startState"] = d.startState;
  j["events"] = d.events;
  Json variables = Json::array();
  for (std::size_t i = 0; i < d.variables.size(); ++i) {
    MachineVariable& v = d.variables[i];
    const std::string at = Element(Member(path, "variables"), i);
    Json value;
    // std::get throws unless the variant holds the type of K, so Kind() must name the alternative
    // stored in v.value.
    WithKind(v.Kind(), [&](auto kindTag) {
      constexpr VarKind K = decltype(kindTag)::value;
      value = WriteLiteral<K>(ctx, std::get<VarType<K>>(v.value), Member(at, "value"));
    });
    variables.push_back(Json{{"name", v.name}, {"kind", KindName(v.Kind())}, {"value", value}});
  }
  j["variables"] = std::move(variables);
  Json states = Json::array();
  for (std::size_t si = 0; si < d.states.size(); ++si) {
    MachineState& s = d.states[si];
    const std::string at = Element(Member(path, "states"), si);
    Json actions = Json::array();
    for (std::size_t ai = 0; ai < s.actions.size(); ++ai) {
      const std::string actionAt = Element(Member(at, "actions"), ai);
      const ActionInfo* info = ActionRegistry::Of(*s.actions[ai]);
      // The problem is reported and null takes the action's place, so the actions after it keep
      // the index that their paths name.
      if (info == nullptr) {
        ctx.Problem(actionAt, "this action's type is not registered for scene files");
        actions.push_back(nullptr);
        continue;
      }
      Json a = Json{{"type", info->Name()}};
      Json params =
          scene_json::WriteFields(ctx, *info->type, info->type->Cast(*s.actions[ai]), actionAt);
      // The parameters are merged next to "type" in one flat object. A field called "type" would
      // overwrite the action's name, so no action may have one.
      for (auto it = params.begin(); it != params.end(); ++it)
        a[it.key()] = std::move(it.value());
      actions.push_back(std::move(a));
    }
    Json transitions = Json::array();
    for (const MachineTransition& t : s.transitions)
      transitions.push_back(Json{{"event", t.event}, {"to", t.to}});
    states.push_back(Json{{"name", s.name},
                          {"actions", std::move(actions)},
                          {"transitions", std::move(transitions)}});
  }
  j["states"] = std::move(states);
  return j;
}

// Wraps a pair of typed functions as the codec for T, found by typeid(T). The static_cast does no
// check at run time: the codec must be called only with values whose type is T.
template <class T, class Read, class Write>
void Register(Read read, Write write) {
  scene_json::RegisterExtensionCodec(
      typeid(T), scene_json::ExtensionCodec{
                     [read](ReadContext& ctx, const Json& j, const std::string& path,
                            ExtensionValue& v) { read(ctx, j, path, static_cast<T&>(v)); },
                     [write](WriteContext& ctx, ExtensionValue& v, const std::string& path) {
                       return write(ctx, static_cast<T&>(v), path);
                     }});
}

// VarParam<K> is a separate type for each kind, so each kind needs its own registration.
template <VarKind K>
void RegisterParam() {
  Register<VarParam<K>>(ReadParam<K>, WriteParam<K>);
}

}  // namespace

void RegisterMachineCodecs() {
  Register<MachineDefinition>(ReadMachine, WriteMachine);
  RegisterParam<VarKind::Float>();
  RegisterParam<VarKind::Bool>();
  RegisterParam<VarKind::String>();
  RegisterParam<VarKind::Object>();
  RegisterParam<VarKind::Vector3>();
  RegisterParam<VarKind::ObjectArray>();
  // An unset reference is written as null, which ReadEvent turns back into an unset one.
  Register<MachineEventRef>(ReadEvent, [](WriteContext&, MachineEventRef& e, const std::string&) {
    return e.IsUnset() ? Json(nullptr) : Json(e.Name());
  });
}

}  // namespace orbitkit
