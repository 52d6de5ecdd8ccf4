#pragma once
#include <string>

namespace ui {

// The material a graphic draws with: its base material and, when it takes part in masking, the
// stencil test and write it runs. Masks write their depth's bit into the stencil buffer where
// they cover, so a graphic under d masks compares against 2^d - 1. The renderer reads this and
// nothing else about masking.
struct StencilMaterial {
    enum class Compare { Always, Equal, NotEqual };
    enum class Operation { Keep, Replace };
    static constexpr int kColorWriteAll = 0xF;
    static constexpr int kMaxDepth = 8;  // the stencil buffer's bits

    // A mask at stencil depth d writes its bit where its mesh covers, inside the masks above it.
    static StencilMaterial MaskWrite(int depth, bool showGraphic);
    // ... and clears that bit again after its subtree has drawn.
    static StencilMaterial MaskClear(int depth);
    // A graphic under d masks draws where all d bits are set; d = 0 is no stencil.
    static StencilMaterial Masked(int depth);

    std::string baseMaterial;
    bool stencil = false;  // off: the plain base material, no stencil test
    int reference = 0;
    Operation operation = Operation::Keep;
    Compare compare = Compare::Always;
    int colorWriteMask = kColorWriteAll;
    int readMask = 0xFF;
    int writeMask = 0xFF;

    // Whether a pixel whose stencil buffer holds `bufferValue` is drawn.
    bool Passes(int bufferValue) const
    {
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

    // Draws only where `Passes`, then writes `reference` through the write mask there.
    int Apply(int bufferValue) const
    {
        if (!stencil || !Passes(bufferValue) || operation == Operation::Keep) return bufferValue;
        return (bufferValue & ~writeMask) | (reference & writeMask);
    }

    friend bool operator==(const StencilMaterial&, const StencilMaterial&) = default;
};

}  // namespace ui
