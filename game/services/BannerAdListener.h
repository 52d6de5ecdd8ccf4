#pragma once
// The second ad network's banner, bound to the banner controller's callbacks: a load is reported
// and marks the banner loaded; a failed load is reported and clears the mark; either close report
// is reported, has the network clean the banner up and clears the mark; the network's own reload
// hands its banner interface the game's banner placement. Other reports change nothing.
#include "game/services/AdNetworkAdapter.h"

namespace game {

class BannerAdListener : public AdNetworkAdapter {
public:
    BannerAdListener();
    bool IsLoaded() const { return m_Loaded; }

protected:
    void Handle(const android::AdNetworkReport& report) override;

private:
    bool m_Loaded = false;
};

}  // namespace game
