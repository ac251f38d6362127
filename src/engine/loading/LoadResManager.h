// The start-up hook that fills the asset catalog from "AssetsTotal.txt" and its configuration
// bundle. Nothing in the game calls LoadRes, so the catalog stays empty.
#pragma once

#include "util/Singleton.h"

class LoadResManager : public Util::Singleton<LoadResManager> {
public:
    // Points the catalog at the bundle folder (no server prefix) and has it read the catalog
    // file; LoadCsvOver runs when the configuration bundle is loaded.
    void LoadRes();
    void LoadCsvOver() { m_bComplete = true; }

    bool m_bLoadRes = false;   // the catalog load was started
    bool m_bComplete = false;  // the catalog and its configuration bundle are ready

private:
    friend class Util::Singleton<LoadResManager>;
    LoadResManager() = default;
};
