#pragma once

#include <string>

// Whether the terms of service were accepted; the intro loads a new one and
// saves it after acceptance.
class QXTermsLocalData {
public:
    static constexpr const char* KeyName = "TermsData";
    static constexpr const char* Version = "0.0.0.1";

    static std::string Key();

    // Only a stored 1 is acceptance.
    bool Load();
    bool Save() const;
    bool IsAgreed() const { return m_Agreed; }
    void SetAgreed(bool agreed) { m_Agreed = agreed; }

private:
    bool m_Agreed = false;
};
