// The sticky system's section of the run summary, written once over the dimension.
#include "sticky/summary.hpp"

#include <string>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/scene/scene.hpp"
#include "sticky/quib.hpp"
#include "sticky/quib2d.hpp"

namespace Quibbledorn {
namespace {

// Counts selects its field through a pointer to member, so these three must stay plain ints of the
// same struct.
struct Counts {
  int made = 0;
  int released = 0;
  int breaks = 0;
};

// The announcements of every component of one dimension while the run lasts.
template <class Q>
class Tally {
 public:
  Tally(orbitkit::StaticEvent<Q&>& stick, orbitkit::StaticEvent<Q&>& unStick,
        orbitkit::StaticEvent<Q&>& stickBreak)
      : stick_(stick), unStick_(unStick), stickBreak_(stickBreak) {
    // The tally's own address is the subscription key and is also captured by the handlers. The
    // counters are initialised before this body runs, so a handler can count from its first call.
    stick_.Subscribe(this, [this](Q& q) { Count(q, &Counts::made); });
    unStick_.Subscribe(this, [this](Q& q) { Count(q, &Counts::released); });
    stickBreak_.Subscribe(this, [this](Q& q) { Count(q, &Counts::breaks); });
  }
  ~Tally() {
    // The static events can outlive the tally, so without this they would keep handlers that point
    // to a destroyed object.
    stick_.Unsubscribe(this);
    unStick_.Unsubscribe(this);
    stickBreak_.Unsubscribe(this);
  }
  // A copy would hold no subscriptions of its own, as the events know only the original's address.
  Tally(const Tally&) = delete;
  Tally& operator=(const Tally&) = delete;

  void Write(const orbitkit::Scene& scene, std::string_view heading, std::FILE* out) const {
    const auto components = scene.FindObjectsOfType<Q>(true);
    // A run whose components are all gone still gets its heading line if at least one stick was
    // made.
    if (components.empty() && total_.made == 0) return;
    fmt::print(out, "{}: {}, {} sticks made, {} released, {} joint breaks\n", heading,
               components.size(), total_.made, total_.released, total_.breaks);
    for (const orbitkit::Ref<Q>& q : components) {
      // A component that announced nothing has no entry and prints zeros. Components that are gone
      // show only in the totals: if one made 3 sticks and was destroyed and another made 2, the
      // heading says 5 made and the one line below says 2.
      const auto it = counts_.find(q);
      const Counts c = it != counts_.end() ? it->second : Counts{};
      fmt::print(out, "  {}: {}{}, holds {}, {} made, {} released\n", q->GetGameObject().Name(),
                 q->Enable() ? "on" : "off", q->IsInfectParent() ? "" : " (spread copy)", Held(*q),
                 c.made, c.released);
    }
  }

 private:
  // Adds one to the same field of the totals and of the component's entry, which the first
  // announcement creates at zero.
  void Count(Q& q, int Counts::*which) {
    ++(total_.*which);
    ++(counts_[orbitkit::Ref<Q>(q)].*which);
  }
  // The stuck objects' names, oldest first, or "nothing".
  static std::string Held(const Q& q) {
    std::string names;
    for (const auto& record : q.ConnectedObjectDataLists()) {
      const orbitkit::GameObject* o = record._gameObject().Get();
      // The separator goes in before every name but the first, so a held crate and a destroyed
      // object read "crate, (gone)".
      if (!names.empty()) names += ", ";
      names += o != nullptr ? o->Name() : "(gone)";
    }
    return names.empty() ? "nothing" : names;
  }

  orbitkit::StaticEvent<Q&>& stick_;
  orbitkit::StaticEvent<Q&>& unStick_;
  orbitkit::StaticEvent<Q&>& stickBreak_;
  Counts total_;
  std::unordered_map<orbitkit::Ref<Q>, Counts> counts_;
};

class StickySection final : public orbitkit::SummarySection {
 public:
  void Write(const orbitkit::Scene& scene, std::FILE* out) override {
    tally3D_.Write(scene, "sticky components", out);
    tally2D_.Write(scene, "sticky components (2D)", out);
  }

 private:
  Tally<Quib> tally3D_{Quib::OnStick, Quib::OnUnStick, Quib::OnStickBreak};
  Tally<Quib2D> tally2D_{Quib2D::OnStick2D, Quib2D::OnUnStick2D, Quib2D::OnStickBreak2D};
};

}  // namespace

// Counting starts here, since building the section subscribes both tallies; earlier sticks are not
// included.
std::unique_ptr<orbitkit::SummarySection> MakeStickySummary() {
  return std::make_unique<StickySection>();
}

}  // namespace Quibbledorn
