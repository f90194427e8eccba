/*
 * Runs the order server over HTTPS on a temporary database and posts signed forms to it as a
 * client would. An order yields an id, and checking that id confirms it and grants the month card,
 * which is then read straight from the accounts. Refusals are told apart by code: 1001 for the
 * signature, 1002 for the contents of an order, 1003 for an unknown id.
 */
#include "server/OrderServer.h"

#include "server/Catalogue.h"
#include "support/TempDir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

using quxanta::OrderForm;
using testing::StartsWith;

namespace {

struct OrderServerTest : testing::Test {
    // Without this, writing to a connection that the other side has closed would end the whole
    // test process.
    OrderServerTest() { std::signal(SIGPIPE, SIG_IGN); }

    std::string post(std::string_view path, const std::string& query, const std::string& body)
    {
        const std::string url = https.baseUrl();
        // The client takes only scheme, host and port, so the last character of the base URL is
        // cut off.
        httplib::Client client(url.substr(0, url.size() - 1));
        // The server's certificate comes from the same folder and is named as the authority, or
        // the client would refuse the connection.
        client.set_ca_cert_path(server::Certificate::in(folder.path()).file.c_str());
        const auto answer =
            client.Post(fmt::format("/v1{}?{}", path, query), body, "application/x-www-form-urlencoded");
        return answer ? answer->body : "no answer";
    }

    std::string postSigned(std::string_view path, const OrderForm& form)
    {
        // The 7 in the key is the number given to the server below, and the secret is the same on
        // both sides.
        return post(path, "app_key=0-7&_signature=" + form.signature(path, "sesame"), form.body());
    }

    std::string order(int product, const std::string& price, const std::string& buyer)
    {
        return postSigned(OrderForm::kOrderPath,
                          {{{"propid", std::to_string(product)}, {"parprice", price}, {"numid", buyer}}});
    }

    std::string check(const std::string& orderId)
    {
        return postSigned(OrderForm::kCheckPath, {{{"orderid", orderId}}});
    }

    // The order of these members matters: each is built from those above it, and the server is
    // destroyed before the orders, accounts and database it uses.
    support::TempDir folder;
    server::Database database{folder.path() + "/server.db"};
    server::Accounts accounts{database};
    server::Orders orders{database, accounts};
    server::OrderServer https{orders, server::Certificate::in(folder.path()), 7, "sesame"};
    const int numid = accounts.logIn("device").numid;
    const std::string player = std::to_string(numid);
    const std::string cardPrice = fmt::format("{}.00", server::kCatalogue[0].yuan);
};

} // namespace

TEST(OrderFormTest, ValuesAreEncodedForTheSignatureButNotInTheBody)
{
    // The fields are given out of order to show that they are sorted. In the signature the space
    // becomes + and ext[k] is written extk, while the body keeps the plain text and the brackets.
    const OrderForm form{{{"b", "2"}, {"a", "1 豆"}}, {{"ext", {{"k", "~"}}}}};
    EXPECT_EQ(form.body(), "a=1 豆&b=2&ext[k]=~");
    // printf '%s' 'v1&/p&POST&sesamea1+%E8%B1%86b2extk%7E' | md5sum
    EXPECT_EQ(form.signature("/p", "sesame"), "EEEBA76326CC8446474A9C6FE0AD8F4D");
    EXPECT_EQ(OrderForm::fromBody(form.body()).signature("/p", "sesame"), form.signature("/p", "sesame"));
    EXPECT_EQ(OrderForm().body(), "");
}

TEST_F(OrderServerTest, ConfirmsOnlyWhatItIssuedAndGrantsAMonthCardOnceHoweverOftenAsked)
{
    std::smatch id;
    // The match points into the answer's text, so that text is kept in a variable for as long as
    // the id is used.
    const std::string issued = order(server::kMonthCardId, cardPrice, player);
    ASSERT_TRUE(std::regex_search(issued, id, std::regex(R"re("code":0,.*"orderid":"(\w+)")re"))) << issued;
    EXPECT_NE(order(server::kMonthCardId, cardPrice, player), issued);
    for (const char* forged : {"", "0123", "' OR 1 --"})
        EXPECT_THAT(check(forged), StartsWith(R"({"code":1003,)"));
    // Issuing an order grants nothing; the card starts with the first successful check.
    EXPECT_EQ(accounts.payMonthCard(numid), std::nullopt);

    EXPECT_THAT(check(id[1]), StartsWith(R"({"code":0,)"));
    EXPECT_THAT(check(id[1]), StartsWith(R"({"code":0,)")) << "its first answer may have been lost";
    // The first day is paid at once, which leaves one day less. A card granted twice would leave
    // more here and still pay on the later day below.
    EXPECT_EQ(accounts.payMonthCard(numid), server::kMonthCardDays - 1);
    EXPECT_EQ(accounts.payMonthCard(numid, server::Accounts::today() + server::kMonthCardDays), std::nullopt)
        << "granted once, so ended by then";
}

TEST_F(OrderServerTest, RefusesUnknownProductsPricesAndPlayers)
{
    EXPECT_THAT(order(1, cardPrice, player), StartsWith(R"({"code":1002,)"));
    EXPECT_THAT(order(server::kMonthCardId, "0.01", player), StartsWith(R"({"code":1002,)"));
    EXPECT_THAT(order(server::kMonthCardId, cardPrice, "0"), StartsWith(R"({"code":1002,)"));
}

TEST_F(OrderServerTest, RefusesWhatIsNotSignedForThisGameAndThisVeryRequest)
{
    const OrderForm form{{{"orderid", "1"}}};
    // Order 1 was never issued, so a valid signature would bring 1003. Getting 1001 shows that the
    // signature is judged before the order is looked up.
    const std::string good = form.signature(OrderForm::kCheckPath, "sesame");
    // The rows fail by a missing signature, another game's key, a changed body, a malformed body,
    // another secret and a signature made for the other path.
    const std::pair<std::string, std::string> requests[] = {
        {"app_key=0-7", form.body()},
        {"app_key=0-8&_signature=" + good, form.body()},
        {"app_key=0-7&_signature=" + good, "orderid=2"},
        {"app_key=0-7&_signature=" + good, "&&=&[]&]=[&[=\xff"},
        {"app_key=0-7&_signature=" + form.signature(OrderForm::kCheckPath, "guess"), form.body()},
        {"app_key=0-7&_signature=" + form.signature(OrderForm::kOrderPath, "sesame"), form.body()}};
    for (const auto& [query, body] : requests)
        EXPECT_THAT(post(OrderForm::kCheckPath, query, body), StartsWith(R"({"code":1001,)")) << query << body;
}
