/*
 * Turns an event into one line of JSON and appends it to the log file. Each Send opens the file
 * anew, so no handle or state is kept between events.
 */
#include "analytics/AnalyticsSink_JsonLines.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/Log.h"

namespace quobble {

std::string AnalyticsSink_JsonLines::ToJsonLine(const AnalyticsEvent& event) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // The visit stores the value under its own type, so numbers and booleans are not quoted. A key
  // added twice keeps its first position and its last value.
  for (const auto& [key, value] : event.parameters)
    std::visit([&params, &name = key](const auto& v) { params[name] = v; }, value);
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["event"] = event.name;
  line["params"] = std::move(params);
  // Invalid UTF-8 in a text is replaced rather than aborting the write.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsSink_JsonLines::Send(const AnalyticsEvent& event) {
  // A failed folder creation is not reported here; the stream test below catches it.
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  out << ToJsonLine(event) << '\n';
  out.flush();
  if (!out) Log::Warning("Analytics event " + event.name + " not written to " + path.string());
}

}  // namespace quobble
