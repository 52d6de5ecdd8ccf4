#include "game/services/AndroidAnalyticsChannel.h"

namespace game {

void AndroidAnalyticsChannel::Init()
{
    m_ListSeparator = std::string(LIST_SEPARATOR);
    m_IsInit = true;
}

}  // namespace game
