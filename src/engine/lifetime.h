#pragma once

#include <memory>
#include <utility>

// Lets an owner hand out callbacks that fall silent when it is gone.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <typename Callback>
    auto guard(Callback callback) const {
        return [alive = std::weak_ptr(m_token), callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    void end() { m_token.reset(); }

private:
    std::shared_ptr<bool> m_token = std::make_shared<bool>();
};
