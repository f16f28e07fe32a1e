#pragma once
// Recycles the memory of routine frames. A routine started again and again
// (one per smash, one per ramp) then reuses a frame of its size instead of
// allocating one each time.
//
// Frames carry a small header naming their pool, so a frame can be given back
// from wherever it is destroyed. The pool lives as long as its scheduler or its
// last outstanding frame, whichever is later.

#include <cstddef>
#include <utility>
#include <vector>

namespace quobble {

class RoutineFramePool {
 public:
  // A new pool with one reference, the scheduler's.
  static RoutineFramePool* Create() { return new RoutineFramePool(); }
  // The scheduler lets go; the pool goes once its frames are back too.
  void ReleaseOwner();

  // Makes every size class seen so far hold at least `count` idle frames (at
  // most kFreeListRoom): for a scene that has started each kind of routine
  // once while loading, so that many of them at once in play do not allocate.
  void KeepSpares(std::size_t count);
  // Makes every size class up to `size` bytes hold at least kRefill idle
  // frames: for routines that first start in play (a stage raise's notice,
  // a run's end), whose size no routine of the loading showed.
  void KeepSizesUpTo(std::size_t size);
  // Frame memory of at least `size` bytes.
  void* Allocate(std::size_t size);
  // Gives back memory from Allocate, or from the plain heap (no pool).
  static void Free(void* frame, std::size_t size);
  // Frame memory from the plain heap, with a header that names no pool.
  static void* AllocateUnpooled(std::size_t size);

 private:
  struct alignas(alignof(std::max_align_t)) Header {
    RoutineFramePool* pool;  // nullptr: the plain heap
    std::size_t sizeClass;   // bytes after the header
  };
  static constexpr std::size_t kGranule = 64;  // bytes: frames are pooled by size in these steps
  static constexpr std::size_t kRefill = 4;    // frames made when a size class has none free
  static constexpr std::size_t kFreeListRoom = 64;  // idle frames a class keeps without growing

  RoutineFramePool() { freeLists.reserve(32); }  // size classes: frames up to 2 kB
  Header* NewFrame(std::size_t sizeClass);
  std::vector<Header*>& FreeListOf(std::size_t sizeClass);
  ~RoutineFramePool();
  void Recycle(Header* header);
  void Unref();

  std::vector<std::pair<std::size_t, std::vector<Header*>>> freeLists;  // by size class
  std::size_t references = 1;  // the owner plus every outstanding frame
};

}  // namespace quobble
