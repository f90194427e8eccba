#pragma once

#include "channels/ProductForThirdPay.h"
#include "channels/SDKID.h"

#include <map>

namespace quxanta {

/// How one provider wants to be asked for a payment.
struct PaymentChannel {
    SDKID id;
    const char* label; ///< For the log.
    std::map<std::string, std::string> (*parameters)(const ProductForThirdPay& purchase);
};

/// Null if no payment channel has that number.
const PaymentChannel* findPaymentChannel(int sdkId);

} // namespace quxanta
