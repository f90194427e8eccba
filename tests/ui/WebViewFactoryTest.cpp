/*
 * Checks which callbacks WebViewFactory calls for a page load, in what order, and what is left
 * when its page is hidden or removed. Callbacks made by the fixture append a label and the URL to
 * one list, which is compared after some frames have run.
 */
#include "ui/WebViewFactory.h"

#include "support/GameTest.h"

#include <gmock/gmock.h>

using quxanta::WebViewFactory;
using testing::ElementsAre;

namespace {

struct WebViewFactories : support::GameTest {
    WebViewFactory* factory = runEmptyScene()->addNew<WebViewFactory>();
    std::vector<std::string> heard;

    // The label is captured by value, so the callback may outlive the argument.
    WebViewFactory::Callback note(const std::string& who)
    {
        return [this, who](WebViewFactory*, const std::string& url) { heard.push_back(who + ' ' + url); };
    }
};

} // namespace

TEST_F(WebViewFactories, EachEventReachesItsOwnersThenItsEntries)
{
    const std::string url = "file:///" + config.write("page.html", "hello");
    // The entry is registered before the owners but heard after them. A second delegate for the
    // same owner and event is dropped, not swapped in, so "ignored" is never heard.
    const unsigned entry = factory->addOnDidFinishLoadingScriptFunc(0, note("entry"));
    factory->addOnShouldStartLoadingDelegate(this, note("start"));
    factory->addOnDidFinishLoadingDelegate(this, note("first"));
    factory->addOnDidFinishLoadingDelegate(this, note("ignored"));
    factory->addOnDidFailLoadingDelegate(this, note("fail"));
    factory->loadFile("page.html");
    runFrames();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start " + url, "first " + url, "entry " + url));

    EXPECT_TRUE(factory->removeOnDidFinishLoadingDelegate(this));
    EXPECT_FALSE(factory->removeOnDidFinishLoadingDelegate(this));
    factory->removeOnDidFinishLoadingScriptFunc(entry);
    factory->addOnJSCallbackDelegate(this, note("script"));
    factory->setJavascriptInterfaceScheme("game");
    factory->reload();
    // A URL with the registered scheme goes to the script callback instead of being loaded, so no
    // "start" is heard for it.
    factory->loadURL("game:x");
    runFrames();
    EXPECT_THAT(heard, ElementsAre("start " + url, "script game:x"));
}

TEST_F(WebViewFactories, HidesOnlyThePageAndDoesWithoutOne)
{
    factory->setVisible(false);
    EXPECT_TRUE(factory->isVisible());
    EXPECT_FALSE(shown("WebView"));

    factory->addOnShouldStartLoadingDelegate(this, note("start"));
    // Takes the page away from under the factory. Later calls must then do nothing: no start is
    // reported and there is no history to go back to.
    factory->removeAllChildren();
    runFrames();
    factory->loadHTMLString("nowhere to go", "");
    EXPECT_FALSE(factory->canGoBack());
    EXPECT_THAT(heard, ElementsAre());
}
