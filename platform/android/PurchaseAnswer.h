#pragma once

namespace android {

// What the simulated store answers to a purchase.
enum class PurchaseAnswer {
    NoAnswer,  // the player never finishes: no callback ever comes
    Success,
    Failure,  // declined: no store is here
    Twice,    // the success is reported two times, as a store may replay it
};

}  // namespace android
