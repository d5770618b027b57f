#pragma once
// A process-wide event: an ordered list of handlers that any listener may join.
//
// Subscribing and unsubscribing build a new list and install it with an atomic compare-and-swap,
// retrying when another thread changed the list in between; so both are safe from any thread.
// Raising happens on the main thread and calls the handlers in subscription order, over the list
// as it was when raising began. Handlers are equal when they name the same target and the same
// operation; subscribing twice adds the handler twice, unsubscribing removes its last occurrence,
// and unsubscribing a handler that is not there changes nothing. A handler whose target is an
// engine object is skipped once that object is destroyed. Exceptions thrown by a handler are
// not caught: they end the raise.
//
//   static inline StaticEvent<Vrell&, Rigidbody&> OnPush;
//   OnPush.Subscribe<&Listener::Handle>(*this);
//   OnPush.Raise(field, body);

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/scene/object.hpp"

namespace orbitkit {

template <class... Args>
class StaticEvent {
 public:
  struct Handler {
    const void* target = nullptr;     // identity of the listener (nullptr for free functions)
    const void* operation = nullptr;  // identity of the operation
    Ref<Object> object;               // set when the target is an engine object
    bool tracksObject = false;
    void (*thunk)(void* target, Args... args) = nullptr;
    std::function<void(Args...)> function;  // used instead of thunk when set

    bool operator==(const Handler& o) const {
      return target == o.target && operation == o.operation;
    }
  };

  StaticEvent() = default;
  StaticEvent(const StaticEvent&) = delete;
  StaticEvent& operator=(const StaticEvent&) = delete;

  // Member operation `Method` of `target`.
  template <auto Method, class T>
  void Subscribe(T& target) {
    Add(MakeMember<Method>(target));
  }
  template <auto Method, class T>
  void Unsubscribe(T& target) {
    Remove(MakeMember<Method>(target));
  }
  // Free function `Fn`.
  template <auto Fn>
  void Subscribe() {
    Add(MakeFree<Fn>());
  }
  template <auto Fn>
  void Unsubscribe() {
    Remove(MakeFree<Fn>());
  }
  // Any callable, identified by `key` (for example the owner of a lambda).
  void Subscribe(const void* key, std::function<void(Args...)> function) {
    Handler h;
    h.target = key;
    h.operation = &kFunctionTag;
    h.function = std::move(function);
    Add(std::move(h));
  }
  void Unsubscribe(const void* key) {
    Handler h;
    h.target = key;
    h.operation = &kFunctionTag;
    Remove(h);
  }

  void Raise(Args... args) const {
    const List* list = Snapshot();
    if (list == nullptr) return;
    ++raising_;
    struct Done {
      const StaticEvent& e;
      ~Done() {
        if (--e.raising_ == 0) e.retired_.clear();
      }
    } done{*this};
    for (const Handler& h : *list) {
      if (h.tracksObject && h.object == nullptr) continue;
      if (h.function)
        h.function(args...);
      else
        h.thunk(const_cast<void*>(h.target), args...);
    }
  }

  // Cheap enough to ask before every raise: one load, no reference count touched.
  bool Empty() const { return count_.load(std::memory_order_acquire) == 0; }
  std::size_t Count() const {
    const auto list = list_.load(std::memory_order_acquire);
    return list ? list->size() : 0;
  }
  void Clear() {
    const auto old = list_.exchange(nullptr, std::memory_order_acq_rel);
    if (old) count_.fetch_sub(old->size(), std::memory_order_acq_rel);
    version_.fetch_add(1, std::memory_order_acq_rel);
  }

 private:
  using List = std::vector<Handler>;
  static constexpr char kFunctionTag = 0;
  template <auto M>
  struct OperationTag {
    static constexpr char tag = 0;
  };

  template <auto Method, class T>
  static Handler MakeMember(T& target) {
    Handler h;
    h.target = &target;
    h.operation = &OperationTag<Method>::tag;
    if constexpr (std::is_base_of_v<Object, T>) {
      h.object = Ref<Object>(static_cast<Object*>(&target));
      h.tracksObject = true;
    }
    h.thunk = [](void* t, Args... args) { (static_cast<T*>(t)->*Method)(args...); };
    return h;
  }
  template <auto Fn>
  static Handler MakeFree() {
    Handler h;
    h.operation = &OperationTag<Fn>::tag;
    h.thunk = [](void*, Args... args) { Fn(args...); };
    return h;
  }

  void Add(Handler h) {
    auto current = list_.load(std::memory_order_acquire);
    for (;;) {
      auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
      next->push_back(h);
      if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)),
                                      std::memory_order_acq_rel)) {
        count_.fetch_add(1, std::memory_order_acq_rel);
        version_.fetch_add(1, std::memory_order_acq_rel);
        return;
      }
    }
  }
  void Remove(const Handler& h) {
    auto current = list_.load(std::memory_order_acquire);
    for (;;) {
      if (!current) return;
      auto it = std::find(current->rbegin(), current->rend(), h);
      if (it == current->rend()) return;  // not subscribed: the list stays as it is
      auto next = std::make_shared<List>(*current);
      next->erase(next->begin() + (std::distance(it, current->rend()) - 1));
      std::shared_ptr<const List> installed;
      if (!next->empty()) installed = std::move(next);
      if (list_.compare_exchange_weak(current, installed, std::memory_order_acq_rel)) {
        count_.fetch_sub(1, std::memory_order_acq_rel);
        version_.fetch_add(1, std::memory_order_acq_rel);
        return;
      }
    }
  }

  // The list to raise over: the main thread's copy of the installed one, taken again only after a
  // change (so that a raise touches no reference count). A copy replaced during a raise is kept
  // until the outermost raise ends: the raises under way still walk it.
  const List* Snapshot() const {
    const std::uint64_t version = version_.load(std::memory_order_acquire);
    if (version != snapshotVersion_) {
      if (raising_ > 0 && snapshot_) retired_.push_back(std::move(snapshot_));
      snapshot_ = list_.load(std::memory_order_acquire);
      snapshotVersion_ = version;
    }
    return snapshot_.get();
  }

  std::atomic<std::shared_ptr<const List>> list_;
  // Counts installed changes (after each succeeds), so that Snapshot sees when to take a copy.
  std::atomic<std::uint64_t> version_{0};
  // Main thread only (raising happens there).
  mutable std::shared_ptr<const List> snapshot_;
  mutable std::uint64_t snapshotVersion_ = 0;
  mutable int raising_ = 0;  // raises under way (handlers may raise again)
  mutable std::vector<std::shared_ptr<const List>> retired_;
  // Handlers in the list: each installed change adds its difference after it succeeds, so the
  // count is the list's length whenever no change is under way (Empty reads only this).
  std::atomic<std::size_t> count_{0};
};

}  // namespace orbitkit
