#include "platform/RoutineFramePool.h"

#include <algorithm>
#include <new>

namespace quobble {

void RoutineFramePool::ReleaseOwner() { Unref(); }

void RoutineFramePool::Unref() {
  if (--references == 0) delete this;
}

RoutineFramePool::~RoutineFramePool() {
  for (auto& [sizeClass, list] : freeLists)
    for (Header* header : list) ::operator delete(header);
}

void* RoutineFramePool::Allocate(std::size_t size) {
  const std::size_t sizeClass = (size + kGranule - 1) / kGranule * kGranule;
  ++references;
  for (auto& [cls, list] : freeLists) {
    if (cls != sizeClass || list.empty()) continue;
    Header* header = list.back();
    list.pop_back();
    return header + 1;
  }
  // A size class that runs dry gets a few spare frames with the one asked
  // for: the same routine is usually started again while this one runs (one
  // per effect, one per text), and then it need not allocate in play.
  std::vector<Header*>& spares = FreeListOf(sizeClass);
  for (std::size_t i = 1; i < kRefill; ++i) spares.push_back(NewFrame(sizeClass));
  return NewFrame(sizeClass) + 1;
}

void RoutineFramePool::KeepSpares(std::size_t count) {
  count = std::min(count, kFreeListRoom);
  for (auto& [sizeClass, list] : freeLists)
    while (list.size() < count) list.push_back(NewFrame(sizeClass));
}

void RoutineFramePool::KeepSizesUpTo(std::size_t size) {
  for (std::size_t sizeClass = kGranule; sizeClass <= size; sizeClass += kGranule) {
    std::vector<Header*>& list = FreeListOf(sizeClass);
    while (list.size() < kRefill) list.push_back(NewFrame(sizeClass));
  }
}

RoutineFramePool::Header* RoutineFramePool::NewFrame(std::size_t sizeClass) {
  void* raw = ::operator new(sizeof(Header) + sizeClass);
  return new (raw) Header{this, sizeClass};
}

std::vector<RoutineFramePool::Header*>& RoutineFramePool::FreeListOf(std::size_t sizeClass) {
  for (auto& [cls, list] : freeLists)
    if (cls == sizeClass) return list;
  auto& list = freeLists.emplace_back(sizeClass, std::vector<Header*>{}).second;
  list.reserve(kFreeListRoom);
  return list;
}

void* RoutineFramePool::AllocateUnpooled(std::size_t size) {
  void* raw = ::operator new(sizeof(Header) + size);
  Header* header = new (raw) Header{nullptr, size};
  return header + 1;
}

void RoutineFramePool::Free(void* frame, std::size_t /*size*/) {
  if (!frame) return;
  Header* header = static_cast<Header*>(frame) - 1;
  if (header->pool) {
    header->pool->Recycle(header);
  } else {
    ::operator delete(header);
  }
}

void RoutineFramePool::Recycle(Header* header) {
  FreeListOf(header->sizeClass).push_back(header);
  Unref();
}

}  // namespace quobble
