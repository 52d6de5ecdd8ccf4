#pragma once
// Table rows made from text lines, the way the tables hold them, kept alive for a test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

class ProgressRows {
public:
    // One line of the row's text table; the test fails when it does not parse.
    template <class TRow>
    const TRow* Make(const std::string& line)
    {
        auto row = std::make_unique<TRow>();
        const bool parsed = static_cast<fw::TableRow&>(*row).ParseDataRow(std::string_view(line), nullptr);
        EXPECT_TRUE(parsed) << line;
        const TRow* kept = row.get();
        m_Rows.push_back(std::move(row));
        return kept;
    }

private:
    std::vector<std::unique_ptr<fw::TableRow>> m_Rows;
};

}  // namespace game::testing
