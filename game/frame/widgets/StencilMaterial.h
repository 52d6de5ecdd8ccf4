#pragma once
#include <string>

namespace game {

// The material a masked graphic draws with: its base material and, when it takes part in
// masking, the stencil test and write it runs. Masks write their depth's bit into the stencil
// buffer where they cover, so a graphic under d masks compares against 2^d - 1.
struct StencilMaterial {
    enum class Compare { Always, Equal, NotEqual };
    enum class Operation { Keep, Replace };
    static constexpr int kColorWriteAll = 0xF;

    std::string baseMaterial;
    bool stencil = false;  // off: the plain base material, no stencil test
    int reference = 0;
    Operation operation = Operation::Keep;
    Compare compare = Compare::Always;
    int colorWriteMask = kColorWriteAll;
    int readMask = 0xFF;
    int writeMask = 0xFF;

    // Whether a pixel whose stencil buffer holds `bufferValue` is drawn.
    bool Passes(int bufferValue) const {
        if (!stencil) return true;
        const int a = reference & readMask;
        const int b = bufferValue & readMask;
        switch (compare) {
            case Compare::Equal: return a == b;
            case Compare::NotEqual: return a != b;
            case Compare::Always: break;
        }
        return true;
    }

    friend bool operator==(const StencilMaterial&, const StencilMaterial&) = default;
};

}  // namespace game
