#pragma once
// A payment platform that charges nothing, for demonstrations and tests: a purchase opens a
// panel over every canvas that names what is bought, with CONFIRM and CANCEL. The answer comes a
// frame later through a delayed call, so the game may drop what asked in its handler.
#include <functional>
#include <string>

#include "engine/payments/payments_platform.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class Scene;

// On the panel's root: answers once, when one of its controls is pressed.
// Sits on the "Simulated Payments" object; carries the answers.
class SimulatedPaymentsAgent : public Component {};

// On the panel's root: answers once, when one of its controls is pressed.
class SimulatedPurchasePanel : public Component {
public:
    static constexpr int kSortingOrder = 10000;
    SimulatedPurchasePanel(Handle<SimulatedPaymentsAgent> agent, std::function<void(bool)> done)
        : agent_(agent), done_(std::move(done)) {}
    void Answer(bool paid);

private:
    Handle<SimulatedPaymentsAgent> agent_;
    std::function<void(bool)> done_;
    bool answered_ = false;
};

class SimulatedPaymentsPlatform : public PaymentsPlatform {
public:
    explicit SimulatedPaymentsPlatform(Scene& scene) : scene_(scene) {}

    bool Available() const override { return true; }
    void Purchase(const std::string& productId, const std::string& title,
                  std::function<void(bool paid)> done) override;

private:
    Scene& scene_;
    Handle<SimulatedPaymentsAgent> agent_;
    Handle<SimulatedPurchasePanel> open_;
};

}  // namespace engine
