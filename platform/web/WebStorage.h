#pragma once
// Browser backend of the persistent data folder (web). Implements:
// - the data folder, kept in the browser's IndexedDB through the file system
//   layer's IDBFS mount; the page mounts it and loads it before main() runs
//   (web/shell/quobble-pre.js);
// - Flush: writes the folder's changes back to IndexedDB, called after every
//   atomic save. Flushes are queued by the page: one at a time, and one more
//   when changes came during a flush.

namespace quobble {

class WebStorage {
 public:
  static constexpr const char* kDataFolder = "/data";

  static void Flush();
};

}  // namespace quobble
