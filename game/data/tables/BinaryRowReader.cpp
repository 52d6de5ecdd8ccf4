/*
 * Picks the binary form of a field by the C++ type of the variable passed in. Each call continues
 * where the last one ended, so calls must follow the record's field order.
 */
#include "game/data/tables/BinaryRowReader.h"

#include "game/data/tables/BinaryReaderExtension.h"

namespace game {

void BinaryRowReader::operator()(int& value) { value = m_Reader.Read7BitEncodedInt32(); }
void BinaryRowReader::operator()(float& value) { value = m_Reader.ReadSingle(); }
void BinaryRowReader::operator()(bool& value) { value = m_Reader.ReadBoolean(); }
void BinaryRowReader::operator()(std::string& value) { value = m_Reader.ReadString(); }
void BinaryRowReader::operator()(std::vector<int>& value) { value = BinaryReaderExtension::ReadInt32Array(m_Reader); }
void BinaryRowReader::operator()(std::vector<float>& value) { value = BinaryReaderExtension::ReadFloatArray(m_Reader); }

}  // namespace game
