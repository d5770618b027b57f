/*
 * Counts heap allocations by keeping one atomic counter in front of malloc and aligned_alloc. The
 * replaced new operators and the Bullet hook go through the two helpers that add to it, while the
 * delete operators only free, so the total never goes down. An AllocationCounter takes the total
 * when it is constructed and later reports the growth per iteration.
 */
#include "bench/support/allocations.hpp"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so it is ready for allocations made by static constructors. Relaxed order
// is enough: no increment is lost between threads, and no other data is published through the
// count.
std::atomic<std::int64_t> gAllocations{0};

void* Allocate(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which operator new would take for a failure and turn into
  // bad_alloc. Asking for one byte avoids that.
  return std::malloc(size != 0 ? size : 1);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // The rounding below is in whole numbers: 40 bytes at alignment 32 become (40 + 31) / 32 * 32 =
  // 64.
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(align, (size + align - 1) / align * align);
}

void* BulletAllocate(std::size_t size) {
  return Allocate(size);
}
void BulletFree(void* p) {
  std::free(p);
}
}  // namespace

// The replaced operators; everything is freed with free(). (GCC takes the replaced pairs for a
// mismatch once it inlines them.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* p = AllocateAligned(size, alignment)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  if (void* p = AllocateAligned(size, alignment)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

namespace orbitkit::bench {

std::int64_t AllocationCount() {
  return gAllocations.load(std::memory_order_relaxed);
}

void CountBulletAllocations() {
  // Blocks Bullet made before this are freed with free() as well: the pair stays compatible.
  btAlignedAllocSetCustom(&BulletAllocate, &BulletFree);
}

// The right side is evaluated before the map lookup on the left, so an allocation for the new
// "allocs" entry is not counted. A total that went from 1000 to 1500 over 250 iterations reports
// 2.
void AllocationCounter::Report(benchmark::State& state) const {
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["allocs"] =
      iterations > 0 ? static_cast<double>(AllocationCount() - start_) / iterations : 0.0;
}

}  // namespace orbitkit::bench
