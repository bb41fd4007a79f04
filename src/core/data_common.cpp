// Start-up, the stored settings and the language.
#include "core/data_common.h"

#include "core/languages.h"
#include "core/store_keys.h"
#include "engine/store.h"
#include "services/lala.h"
#include "services/native_call.h"
#include "services/net_http.h"

namespace {
// Empty until the first getInstance, and again after destroyInstance, so that the next call starts
// afresh.
std::unique_ptr<DataCommon> instance;
}

DataCommon* DataCommon::getInstance() {
    if (!instance) {
        // Stored before start runs, so that anything start calls that asks for the instance gets
        // this one and does not build another.
        instance = std::make_unique<DataCommon>();
        instance->start();
    }
    return instance.get();
}

void DataCommon::destroyInstance() {
    // Pointers from getInstance, and the record and visitors reached through them, are invalid
    // from here on.
    instance.reset();
    lala::reset();
}

void DataCommon::start() {
    // Comes first so that the language is settled before the other steps run. If neither the store
    // nor the host names one, getLanguage below asks the host once more.
    checkM_lang();
    // A host with an expansion file answers with its version, which then stands for the application's.
    m_strAppVer = NativeCall::nativeInfo(host_key::CheckExtension);
    getLanguage();
    getNativeOsver();
    getNativeOsmodel();
    getNativeAppVer();
    getNetWorkState();
    loadTuto();
    loadEnv();
    getBriefData();
    getItemData();
}

void DataCommon::saveGame() {
    // The guest test comes first, so a guest's save never has to ask about the network.
    if (m_intGuest == 1 || getNetWorkState() != "0")
        saveGameOnLeaving();
}

void DataCommon::saveGameOnLeaving() {
    if (m_intGuest == 1)
        guestSave();
    else
        NetHttp::getInstance()->serverSaveData();
}

void DataCommon::loadEnv() {
    m_int_bgSound = store().getInt(store_key::MusicOff);
    m_int_effSound = store().getInt(store_key::EffectsOff);
    m_int_vibration = store().getInt(store_key::VibrationOff);
}

// Writes all three switches, so load them before changing a single one, or the others are
// overwritten with their defaults.
void DataCommon::saveEnv() const {
    store().setInt(store_key::MusicOff, m_int_bgSound);
    store().setInt(store_key::EffectsOff, m_int_effSound);
    store().setInt(store_key::VibrationOff, m_int_vibration);
}

void DataCommon::loadTuto() {
    m_intTuto = store().getInt(store_key::Tutorial);
}
void DataCommon::saveTuto() const {
    store().setInt(store_key::Tutorial, m_intTuto);
}

void DataCommon::getBriefData() {
    m_intBriefWeek = store().getInt(store_key::BriefWeek);
    m_intBriefInfo = store().getInt(store_key::BriefInfo);
    m_intBriefMM = store().getInt(store_key::BriefMission);
    m_intBriefReg = store().getInt(store_key::BriefRegulars);
    m_intBriefCrack = store().getInt(store_key::BriefCrackdown);
}

// Writes all five counters together from memory; start has loaded them by then.
void DataCommon::setBriefData() const {
    store().setInt(store_key::BriefWeek, m_intBriefWeek);
    store().setInt(store_key::BriefInfo, m_intBriefInfo);
    store().setInt(store_key::BriefMission, m_intBriefMM);
    store().setInt(store_key::BriefRegulars, m_intBriefReg);
    store().setInt(store_key::BriefCrackdown, m_intBriefCrack);
}

void DataCommon::getItemData() {
    m_intItemWeek = store().getInt(store_key::ItemWeek);
}
void DataCommon::setItemData() const {
    store().setInt(store_key::ItemWeek, m_intItemWeek);
}

// Not part of start: call this before reading or saving the counter, which is 0 until then.
void DataCommon::getCatBriefData() {
    m_intCatBrief = store().getInt(store_key::CatBrief);
}
void DataCommon::setCatBriefData() const {
    store().setInt(store_key::CatBrief, m_intCatBrief);
}

// Not part of start either. It replaces m_strUid, and with it the mark of being signed in.
void DataCommon::getLoginData() {
    m_strUid = store().getString(store_key::LoginUid);
    m_strEmail = store().getString(store_key::LoginEmail);
}

// A stored code wins over the host's. The host's answer is stored at once, so later starts find it
// and no longer ask.
void DataCommon::checkM_lang() {
    m_lang = store().getString(store_key::Language);
    if (m_lang.empty())
        m_lang = NativeCall::nativeInfo(host_key::Language);
    if (!m_lang.empty()) {
        setLanguage(m_lang);
        checkI_lang();
    }
}

void DataCommon::checkI_lang() {
    // A code without an index leaves m_intLang as it was, which is 0 on a fresh instance.
    if (const int index = languageIndex(m_lang); index >= 0)
        m_intLang = index;
}

// Changes the store and the string table only; m_lang and m_intLang are left to the caller.
void DataCommon::setLanguage(const std::string& code) {
    store().setString(store_key::Language, code);
    lala::setCurrentLanguage(code);
}

std::string DataCommon::getLanguage() {
    if (m_lang.empty()) {
        m_lang = NativeCall::nativeInfo(host_key::Language);
        setLanguage(m_lang);
        checkI_lang();
    }
    return m_lang;
}

void DataCommon::changeLang(int index) {
    m_intLang = index;
    if (index >= 0 && index < std::ssize(LANGUAGES))
        m_lang = LANGUAGES[index];
    // Storing the code is what carries the change over a restart: checkM_lang reads it back and
    // works out the index from it.
    setLanguage(m_lang);
    m_intLangChange = 1;
}
