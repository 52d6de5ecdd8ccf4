#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace game {

class FlyWallet;

// One payout in flight: what of it has not landed yet, and its coins.
class FlyCoinBatch {
public:
    FlyCoinBatch(double amount, glm::vec2 startPoint) : m_Amount(amount), m_StartPoint(startPoint), m_Remaining(amount)
    {}

    double Amount() const { return m_Amount; }
    glm::vec2 StartPoint() const { return m_StartPoint; }
    // The part not yet landed.
    double Remaining() const { return m_Remaining; }
    void Consume(double share) { m_Remaining -= share; }
    // Ends the batch whatever is left (its coins were lost).
    void Drain() { m_Remaining = 0.0; }
    // The remaining amount, rounded to the nearest integer with ties to even, is at most 0.
    bool IsDone() const;

    std::vector<FlyWallet*>& Coins() { return m_Coins; }

private:
    double m_Amount;
    glm::vec2 m_StartPoint;
    double m_Remaining;
    std::vector<FlyWallet*> m_Coins;
};

}  // namespace game
