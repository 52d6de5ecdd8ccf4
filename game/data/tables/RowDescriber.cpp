/*
 * Builds one line of text from a row's fields: each call appends one field to the shared text, in
 * call order, and Take moves the finished line out.
 */
#include "game/data/tables/RowDescriber.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace game {

void RowDescriber::Separate()
{
    // Relies on every field writing something, which holds even for an empty string (two quotes)
    // or an empty list ("[]").
    if (!m_Text.empty()) {
        m_Text += " | ";
    }
}

void RowDescriber::operator()(int value)
{
    Separate();
    m_Text += std::to_string(value);
}

void RowDescriber::operator()(float value)
{
    Separate();
    m_Text += fmt::format("{}", value);  // shortest text that reads back to the same float
}

void RowDescriber::operator()(bool value)
{
    Separate();
    m_Text += value ? "True" : "False";
}

void RowDescriber::operator()(const std::string& value)
{
    Separate();
    m_Text += '"';
    m_Text += value;
    m_Text += '"';
}

void RowDescriber::operator()(const std::vector<int>& value)
{
    Separate();
    m_Text += fmt::format("[{}]", fmt::join(value, ","));
}

void RowDescriber::operator()(const std::vector<float>& value)
{
    Separate();
    m_Text += fmt::format("[{}]", fmt::join(value, ","));
}

}  // namespace game
