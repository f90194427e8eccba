#pragma once

#include "CellManager/CellHttp.h"
#include "net/OrderForm.h"

namespace quxanta {

/// The first four bytes as a little-endian number.
int bytesToInt(const unsigned char* bytes, int length);

/// Signs requests to the order server and sends them. It has no result of its own: the answer reaches whichever HTTP
/// cell waits for its tag.
class CellHttpCenter : public CellHttp, public vela2d::Singleton<CellHttpCenter> {
public:
    /// A number that no other request to the order server has had in this run, so that each answer is told apart from
    /// those of earlier requests, and from the fixed numbers of other requests.
    static int newRequestTag();

    /// `baseUrl` ends with a slash.
    void HttpRequestPost(int tag, const std::string& baseUrl, std::string_view path, OrderForm::Fields params,
                         OrderForm::Groups arrays);
    /// The same with the form in the address. It is signed as a post is.
    void HttpRequestGet(int tag, const std::string& baseUrl, std::string_view path, OrderForm::Fields params,
                        OrderForm::Groups arrays);
};

} // namespace quxanta
