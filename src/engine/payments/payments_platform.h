#pragma once
// The payment platform as the game sees it: whether purchases can be made at all, and a
// purchase of one product, whose outcome arrives on the game's main thread, never inside the
// call that asked for it. The platform asks the player itself; the game only learns the answer.
#include <functional>
#include <string>

namespace engine {

class PaymentsPlatform {
public:
    virtual ~PaymentsPlatform() = default;
    virtual bool Available() const = 0;
    // `title` is what the player is asked to pay for. done(true) once the player paid,
    // done(false) when the player cancelled; asking while a purchase is open is refused so.
    virtual void Purchase(const std::string& productId, const std::string& title,
                          std::function<void(bool paid)> done) = 0;
};

}  // namespace engine
