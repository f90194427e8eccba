#pragma once

#include <string>

namespace quxanta {

/// Something that the store sells for real money.
struct Product {
    int id = 0;
    int type = 0;    ///< The payment channel.
    float price = 0; ///< In yuan.
    std::string name;
    std::string productCode; ///< What the payment channel calls it.
    std::string imageUrl;
    std::string description;
    std::string award; ///< The gold that it gives, in decimal digits.

    bool operator==(const Product&) const = default;
};

} // namespace quxanta
