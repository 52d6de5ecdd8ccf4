#pragma once
// Writes every field of a row into one line, "1001 | Rifle | 10002 | 12.5 | ...", so two rows can be
// compared whole and a row can be shown. Floats are written with enough digits to round-trip.
#include <string>
#include <vector>

namespace game {

class RowDescriber {
public:
    void operator()(int value);
    void operator()(float value);
    void operator()(bool value);
    void operator()(const std::string& value);
    void operator()(const std::vector<int>& value);
    void operator()(const std::vector<float>& value);

    std::string Take() { return std::move(m_Text); }

private:
    void Separate();

    std::string m_Text;
};

}  // namespace game
