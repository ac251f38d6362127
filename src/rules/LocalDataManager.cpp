/*
 * Passes typed reads and writes straight to the current preferences store. The store is looked up
 * on each call and nothing is cached here, so a change of store takes effect with the next call.
 * Booleans have no stored form of their own and go through the integer pair.
 */
#include "rules/LocalDataManager.h"

#include "platform/storage/Preferences.h"

using platform::Preferences;

void LocalDataManager::Init() {}

std::string LocalDataManager::getStringValue(std::string_view key,
                                             std::string_view defaultVal) const {
    return Preferences::Current().GetString(key, defaultVal);
}

void LocalDataManager::setStringValue(std::string_view key, std::string_view val) {
    Preferences::Current().SetString(key, val);
}

std::optional<std::string> LocalDataManager::getJsonText(std::string_view key) const {
    return Preferences::Current().GetJsonText(key);
}

int LocalDataManager::getIntValue(std::string_view key, int defaultVal) const {
    return Preferences::Current().GetInt(key, defaultVal);
}

void LocalDataManager::setIntValue(std::string_view key, int val) {
    Preferences::Current().SetInt(key, val);
}

float LocalDataManager::getFloatValue(std::string_view key, float defaultVal) const {
    return Preferences::Current().GetFloat(key, defaultVal);
}

void LocalDataManager::setFloatgValue(std::string_view key, float val) {
    Preferences::Current().SetFloat(key, val);
}

bool LocalDataManager::getBoolValue(std::string_view key, bool defaultVal) const {
    // The default travels as 1 or 0, so an absent key gives it back unchanged. A stored 2 reads as
    // false even when the default is true.
    return getIntValue(key, defaultVal ? 1 : 0) == 1;
}

void LocalDataManager::setBoolValue(std::string_view key, bool val) {
    setIntValue(key, val ? 1 : 0);
}
