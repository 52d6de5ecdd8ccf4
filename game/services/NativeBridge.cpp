/*
 * Forwards the game's purchase, review, remote value and switch calls to the Android bridge, first
 * turning a float price into a clean double.
 */
#include "game/services/NativeBridge.h"

#include <charconv>

#include "game/services/RemoteSwitches.h"
#include "platform/android/Bridge.h"

namespace game {

void NativeBridge::Pruchase(std::string_view sku, std::string_view orderText, double price, int purchaseKind)
{
    android::Bridge::Get().Purchase(sku, orderText, price, purchaseKind);
}

void NativeBridge::Pruchase(std::string_view sku, std::string_view orderText, float price, int purchaseKind)
{
    char text[32];
    // Widening 9.99f directly would give about 9.98999977. Without a format to_chars writes the
    // shortest text that reads back as the same float, here 9.99, and 32 characters hold any float
    // written so.
    const auto written = std::to_chars(text, text + sizeof text, price);
    double exact = 0.0;
    // The text has no terminating zero; written.ptr marks its end.
    std::from_chars(text, written.ptr, exact);
    // A double argument selects the other overload, so this does not call itself.
    Pruchase(sku, orderText, exact, purchaseKind);
}

void NativeBridge::Review() { android::Bridge::Get().RequestReview(); }

void NativeBridge::PushRemoteValues()
{
    const RemoteSwitches& switches = RemoteSwitches::Instance();
    android::Bridge::Get().PushRemoteValues(switches.GetPushedFloatA(), switches.GetPushedFloatB(),
                                            switches.IsPushedFlagOn());
}
void NativeBridge::SetNativeSwitch(bool on) { android::Bridge::Get().SetTestFireSwitch(on); }

}  // namespace game
