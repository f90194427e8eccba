/*
 * Checks that a request cell hears completions between its start and its report, with a cell that
 * records each id it is given.
 */
#include "CellManager/CellHttp.h"

#include "platform/HttpManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace quxanta;

namespace {

struct Listening : CellHttp {
    std::vector<int> heard;

    void onHttpResult(int requestId, bool, const char*) override { heard.push_back(requestId); }
};

using HttpCells = support::GameTest;

} // namespace

TEST_F(HttpCells, HearResultsFromTheirStartUntilTheyReport)
{
    const auto complete = [](const char* id) { HttpManager::getInstance()->onHttpRequestCompleted({.tag = id}); };
    Listening cell;
    complete("1");
    cell.start();
    // A second start must not make the cell hear 2 twice.
    cell.start();
    runFrames();
    complete("2");
    // An empty tag reaches no cell.
    complete("");
    cell.fail(0);
    runFrames();
    complete("3");
    EXPECT_THAT(cell.heard, testing::ElementsAre(2));
}
