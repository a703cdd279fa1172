#pragma once

namespace Engine {

// The publisher's privacy consent. Outside a protected region there is nothing to show;
// the desktop build has no consent dialog, so showing the settings is only recorded.
class Consent {
public:
    bool IsProtectedRegion() const { return protectedRegion; }
    void SetProtectedRegion(bool isProtected) { protectedRegion = isProtected; }

    void ShowPrivacySettings();
    int PrivacySettingsShownCount() const { return shownCount; }

private:
    bool protectedRegion = false;
    int shownCount = 0;
};

} // namespace Engine
