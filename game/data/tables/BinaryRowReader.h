#pragma once
// Reads the fields of one binary record for a row class, each in the binary form of its type:
// integers 7-bit encoded, floats as binary32, booleans as one byte, texts with a 7-bit byte
// count, arrays with a 4-byte count. Bytes left after the last field are ignored.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/framework/data/BinaryReader.h"

namespace game {

class BinaryRowReader {
public:
    explicit BinaryRowReader(std::span<const std::uint8_t> record) : m_Reader(record) {}

    void operator()(int& value);
    void operator()(float& value);
    void operator()(bool& value);
    void operator()(std::string& value);
    void operator()(std::vector<int>& value);
    void operator()(std::vector<float>& value);

    bool Ok() const { return m_Reader.Ok(); }
    const std::string& Error() const { return m_Reader.Error(); }

private:
    fw::BinaryReader m_Reader;
};

}  // namespace game
