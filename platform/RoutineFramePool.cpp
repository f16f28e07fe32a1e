#include "platform/RoutineFramePool.h"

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
  void* raw = ::operator new(sizeof(Header) + sizeClass);
  Header* header = new (raw) Header{this, sizeClass};
  return header + 1;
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
  std::vector<Header*>* list = nullptr;
  for (auto& [cls, l] : freeLists)
    if (cls == header->sizeClass) list = &l;
  if (!list) list = &freeLists.emplace_back(header->sizeClass, std::vector<Header*>{}).second;
  list->push_back(header);
  Unref();
}

}  // namespace quobble
