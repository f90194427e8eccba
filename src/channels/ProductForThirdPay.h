#pragma once

#include <cstdint>
#include <string>

namespace quxanta {

/// A purchase as a payment channel is asked for it.
struct ProductForThirdPay {
    std::int16_t type = 0; ///< The payment channel.
    float price = 0;       ///< In yuan.
    int count = 1;
    std::string name;
    std::string orderId;
    std::string productCode;
    std::string imageUrl;
    std::string description;
    std::string award;
    std::string userData; ///< What some channels want to know besides, such as the player's number.
};

} // namespace quxanta
