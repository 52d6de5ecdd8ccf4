#pragma once
// Every analytics event the game sends while it lives, kept two ways: by name with its own values
// (the common fields dropped), and as one line of text, "name key=value key=value ...".
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/services/AnalyticsEvents.h"

namespace test {

class AnalyticsLog {
public:
    AnalyticsLog();
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // The own values of every event of that name, in sending order.
    std::vector<std::vector<std::string>> Named(std::string_view name) const;
    // Events of the pattern's first word that carry every key=value word after it.
    int Count(std::string_view pattern) const;
    // Where the first event of that name stands among the lines; -1 when none was sent.
    int Position(std::string_view name) const;

    // The values after the ten common fields, when the event carries them.
    static std::vector<std::string> OwnFields(const std::vector<std::string>& keys,
                                              const std::vector<std::string>& values);

    std::vector<std::pair<std::string, std::vector<std::string>>> events;
    std::vector<std::string> lines;

private:
    game::AnalyticsEvents::EventSender m_Previous;
};

}  // namespace test
