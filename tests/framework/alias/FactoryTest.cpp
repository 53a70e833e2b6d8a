/*
 * Checks how an alias is turned into a kept instance, a new one or a pooled one, and how the
 * managers guard their single instance. Most tests register a small package that binds the alias
 * "thing" to a class, then bind it again to another class to see which requests still give the old
 * one. The launch parameters are tested here too.
 */
#include "../FrameworkTest.h"
#include "framework/alias/DrelSettings.h"
#include "framework/display/CLayerManager.h"
#include "framework/display/gui/CGUIManager.h"
#include "framework/events/CEventManager.h"
#include "framework/resources/CResourceManager.h"
#include "framework/sound/CSoundManager.h"
#include "framework/text/CDictionaryManager.h"
#include "framework/text/CTextFormatManager.h"
#include "framework/tools/CTimeManager.h"

namespace plumwick {
namespace {

// Plain and Other differ in type alone, which is enough to tell which registration an object came
// from.
struct Plain : Owner {};
struct Other : Owner {};
struct Labelled : Owner {
    Labelled(const std::string& text, int number) : label(text + std::to_string(number)) {}

    std::string label;
};

// Binds "thing" to T; Parameters are the argument types that T's constructor takes, and a request
// for a new instance has to fit them.
template <class T, class... Parameters>
struct Thing : IAlias {
    Thing() { set<T, Parameters...>("thing"); }
};

// Calls getInstance() first so that an instance surely exists, then constructs another directly
// and returns the message thrown, or "" if the construction went through.
template <class Manager>
std::string refusalOfASecond()
{
    Manager::getInstance();
    return thrownBy([] { Manager(); });
}

using FactoryTest = FrameworkTest;

TEST_F(FactoryTest, AnAliasGivesTheOwnInstanceOfItsClassOrOneThatIsKept)
{
    EXPECT_EQ(Factory::getSingleton("EventManager"), &CEventManager::getInstance());
    // An alias whose instance has another type gives null, just as an unknown alias does;
    // require() throws instead and names the alias.
    EXPECT_EQ(Factory::getSingleton<Plain>("EventManager"), nullptr);
    EXPECT_EQ(Factory::getSingleton("thing"), nullptr);
    EXPECT_THAT(thrownBy([] { Factory::require<Plain>("thing"); }), HasSubstr("thing"));

    Factory::registerPackage(Thing<Plain>());
    const Plain* first = Factory::getSingleton<Plain>("thing");
    ASSERT_NE(first, nullptr);

    // Binding the alias again changes the class for new instances, but the singleton already
    // handed out stays, so pointers to it remain valid.
    Factory::registerPackage(Thing<Other>());
    EXPECT_EQ(Factory::getSingleton("thing"), first);
    EXPECT_TRUE(Factory::getClass("thing")->is<Other>());
    EXPECT_TRUE(Factory::getNewInstance<Other>("thing"));
}

TEST_F(FactoryTest, ANewInstanceNeedsTheArgumentsOfItsConstructor)
{
    Factory::registerPackage(Thing<Labelled, std::string, int>());
    // The arguments "row " and 7 match std::string and int and make the label "row 7". Swapped,
    // absent or too many arguments give null, not an exception.
    EXPECT_EQ(Factory::getNewInstance<Labelled>("thing", "row ", 7)->label, "row 7");
    EXPECT_FALSE(Factory::getNewInstance("thing", 7, "row "));
    EXPECT_FALSE(Factory::getNewInstance("thing"));
    EXPECT_FALSE(Factory::getNewInstance("thing", 1, 2, 3, 4, 5, 6));
}

TEST_F(FactoryTest, APoolFilledWithoutArgumentsAlsoFeedsNewInstances)
{
    Factory::registerPackage(Thing<Plain>());
    // One filling with a count of 1 serves both one new instance and one taken from the pool. Both
    // are Plain, although the alias means Other by then; the next new instance is an Other.
    Factory::poolInstances("spares", "thing", 1);
    Factory::registerPackage(Thing<Other>());

    EXPECT_TRUE(Factory::getNewInstance<Plain>("thing"));
    EXPECT_TRUE(Factory::getInstanceFromPool<Plain>("spares"));
    // A known pool that has run out throws, while a pool name never filled gives null.
    EXPECT_EQ(thrownBy([] { Factory::getInstanceFromPool("spares"); }), "spares is empty !");
    EXPECT_TRUE(Factory::getNewInstance<Other>("thing"));
    EXPECT_FALSE(Factory::getInstanceFromPool("unknown"));
}

TEST_F(FactoryTest, ManagersRefuseASecondConstruction)
{
    EXPECT_EQ(refusalOfASecond<CEventManager>(),
              "CEventManager already instanciated. Use CEventManager.getInstance().");
    EXPECT_EQ(refusalOfASecond<CSoundManager>(),
              "CSoundManager already instanciated. Use CSoundManager.getInstance().");
    EXPECT_THAT(refusalOfASecond<CLayerManager>(), HasSubstr("CLayerManager.getInstance()"));
    EXPECT_THAT(refusalOfASecond<CTextFormatManager>(), HasSubstr("CTextFormatManager.getInstance()"));
    EXPECT_THAT(refusalOfASecond<CResourceManager>(), HasSubstr("getSingleton('ResourceManager')"));
    EXPECT_THAT(refusalOfASecond<CDictionaryManager>(), HasSubstr("getSingleton('DictionaryManager')"));
    EXPECT_THAT(refusalOfASecond<CGUIManager>(), HasSubstr("getSingleton('GUIManager')"));

    // After the restart the guard starts afresh, so getInstance() may construct again, and the
    // aliases registered before are gone.
    restart();
    EXPECT_NO_THROW(CSoundManager::getInstance());
    EXPECT_EQ(Factory::getClass("Settings"), nullptr);
}

TEST_F(FactoryTest, OnlyTheFirstLaunchParametersCount)
{
    DrelSettings& settings = DrelSettings::current();
    // A call without parameters does not count as the first launch, so the German set below is
    // still read and the Italian one is ignored.
    settings.parseLaunchParameters(std::nullopt);
    settings.parseLaunchParameters(TextMap{{"lang", "de"},
                                           {"country", ""},
                                           {"sndstate", "1"},
                                           {"quality", "best"},
                                           {"owuserid", "12.9"},
                                           {"timestamp", "5000"},
                                           {"debug", "0"}});
    settings.parseLaunchParameters(TextMap{{"lang", "it"}});

    EXPECT_EQ(settings.LANG, "de");
    // The empty country leaves "FR" in place, "best" gives quality 0, and "12.9" is cut to 12.
    EXPECT_EQ(settings.COUNTRY, "FR");
    EXPECT_EQ(settings.SOUND_MUTE, 1);
    EXPECT_EQ(settings.RENDER_QUALITY, 0);
    EXPECT_EQ(settings.OWUSERID, 12);
    EXPECT_TRUE(settings.DEBUG && settings.TRACE);
    EXPECT_EQ(CTimeManager::getInstance().getTime(), 5000);
}

TEST_F(FactoryTest, EachMethodHasItsOwnAliases)
{
    Factory::registerPackage(Thing<Plain>());
    // Aliases are stored per method: "thing" is unknown after the switch, can be bound to Other
    // there, and is Plain again once METHOD is back at its starting value.
    Factory::METHOD = Factory::METHOD_CLASSALIAS;
    EXPECT_EQ(Factory::getClass("thing"), nullptr);
    Factory::registerPackage(Thing<Other>());
    EXPECT_TRUE(Factory::getNewInstance<Other>("thing"));
    Factory::METHOD = Factory::METHOD_DICTIONARY;
    EXPECT_TRUE(Factory::getNewInstance<Plain>("thing"));
}

} // namespace
} // namespace plumwick
