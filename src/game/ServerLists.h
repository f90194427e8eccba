#pragma once

#include "game/CachedList.h"
#include "game/Product.h"
#include "game/ServerRecords.h"

/// The lists that the game server hands out and the device keeps: where to play, and the props and rewards on offer.
class ServerLists {
public:
    CachedList<GSL> gslList{"GSLList", "GSL_LIST", "GSL_LIST_VERSION"};
    CachedList<Plaza> plazaList{"PlazaList", "PLAZA_LIST", "PLAZA_LIST_VERSION"};
    CachedList<App> appList{"AppList", "APP_LIST", "APP_LIST_VERSION"};
    CachedList<SignInTask> signInTasks{"SignInTasks", "SIGN_IN_LIST", "SIGN_IN_TASK_LIST_VERSION"};
    CachedList<PropBaseData> basicProps{"BasicPropList", "BASIC_PROP_LIST", "BASIC_PROP_VERSION"};
    CachedList<PacketProp> packetProps{"PacketPropList", "PACKET_PROP_LIST", "PACKET_PROP_VERSION"};
    CachedList<UsingProp> usingProps{"UsingPropList", "USING_PROP_LIST", "USING_PROP_VERSION"};
    CachedList<quxanta::Product> products{"ProductsList", "PRODUCT_LIST", "PRODUCT_LIST_VERSION"};

    std::vector<int> addedPropIds;
    int keepSignInCount = 0; ///< On how many days running the player has signed in.

    /// These copy the first match into their last argument, and leave it alone when there is none.
    bool getPlaza(int id, Plaza& plaza) const;
    bool getPlazaByLevel(int level, Plaza& plaza) const;
    bool getApp(int id, App& app) const;
    bool getPropBaseData(int id, PropBaseData& prop) const;
    bool getPropType(int id, int& type) const;
    bool getPacketProp(int id, PacketProp& prop) const;
    /// An effect belongs to a type of prop, so every prop of that type shares the end time.
    bool getUsingPropEndTime(int id, int& time) const;

    int getPacketPropCnt(int id) const;
    /// False when the player has too few.
    bool delPacketPropData(int id, int count);
    void addPacketPropData(int id, int count);

    void saveAddPacketPropID() const;
    void loadAddPacketPropID();

    void saveGSLListVer() const { gslList.saveVersion(); }
    void loadGSLListVer() { gslList.loadVersion(); }
    void saveGSLList() const { gslList.saveEntries(); }
    void loadGSLList() { gslList.loadEntries(); }

    void savePlazaListVer() const { plazaList.saveVersion(); }
    void loadPlazaListVer() { plazaList.loadVersion(); }
    void savePlazaList() const { plazaList.saveEntries(); }
    void loadPlazaList() { plazaList.loadEntries(); }

    void saveAppListVer() const { appList.saveVersion(); }
    void loadAppListVer() { appList.loadVersion(); }
    void saveAppList() const { appList.saveEntries(); }
    void loadAppList() { appList.loadEntries(); }

    void saveSignInTasksVer() const { signInTasks.saveVersion(); }
    void loadSignInTasksVer() { signInTasks.loadVersion(); }
    void saveSignInTasks() const { signInTasks.saveEntries(); }
    void loadSignInTasks() { signInTasks.loadEntries(); }

    void saveBasicPropVer() const { basicProps.saveVersion(); }
    void loadBasicPropVer() { basicProps.loadVersion(); }
    void saveBasicPropList() const { basicProps.saveEntries(); }
    void loadBasicPropList() { basicProps.loadEntries(); }

    void savePacketPropVer() const { packetProps.saveVersion(); }
    void loadPacketPropVer() { packetProps.loadVersion(); }
    void savePacketPropList() const { packetProps.saveEntries(); }
    void loadPacketPropList() { packetProps.loadEntries(); }

    void saveUsingPropVer() const { usingProps.saveVersion(); }
    void loadUsingPropVer() { usingProps.loadVersion(); }
    void saveUsingPropList() const { usingProps.saveEntries(); }
    void loadUsingPropList() { usingProps.loadEntries(); }

    void saveProductsVer() const { products.saveVersion(); }
    void loadProductsVer() { products.loadVersion(); }
    void saveProductsList() const { products.saveEntries(); }
    void loadProductsList() { products.loadEntries(); }

protected:
    void loadLists();
};
