/*
 * Builds the key afresh from the account and device singletons at each call.
 */
#include "outlinesettingskey.h"

#include "common.h"
#include "klaccountmanager.h"

OutlineSettingsKey currentOutlineSettingsKey()
{
    return {Kalvo::KLAccountManager::Instance()->getAccountId(), Common::Instance()->getCurrentDevice().series};
}
