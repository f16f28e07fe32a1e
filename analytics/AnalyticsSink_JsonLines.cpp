#include "analytics/AnalyticsSink_JsonLines.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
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
  std::string error;
  if (Files::AppendLine(path, ToJsonLine(event), &error)) {
    failing = false;
    return;
  }
  // One Warning per spell of failures: a file that cannot take events (a
  // FIFO, a link, a full disk) would otherwise repeat it for every event.
  if (!failing)
    Log::Warning("Analytics event " + event.name + " not written to " + path.string() + ": " +
                 error + "; later events are dropped quietly until one can be written");
  failing = true;
}

}  // namespace quobble
