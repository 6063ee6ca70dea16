#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The one-time privacy notice; acceptance is kept in the preference store.
class PrivacyPolicy : public Behaviour {
public:
    std::string SaveKey = "PrivacyPolicyAcceptedByThePlayerOnThisDeviceKey_v01";
    std::string PrivacyPolicyUrl;

    void OpenPrivacyPolicy();
    void Ok();

    static void Reflect(Fields<PrivacyPolicy>& f);

protected:
    void Awake() override;
};
