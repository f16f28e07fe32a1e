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

  RoutineFramePool() = default;
  ~RoutineFramePool();
  void Recycle(Header* header);
  void Unref();

  std::vector<std::pair<std::size_t, std::vector<Header*>>> freeLists;  // by size class
  std::size_t references = 1;  // the owner plus every outstanding frame
};

}  // namespace quobble
