#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The older hero's pick-up sounds: a clip for each kind of pick-up that enters its trigger, and hooks
// for shots and the jump.
class Moneysound : public Behaviour {
public:
    std::string ShootSound;
    std::string ShootSound2;
    std::string Coins;
    std::string ShootSound4;
    std::string Hearth;
    std::string Energy;
    std::string Bezdna;
    std::string Jump;
    std::string Smex;
    std::string UbrekShoot;
    Ref<AudioSource> source;
    Ref<AudioSource> shotSource;

    void ZVYK();
    void ZVYK2();
    void ZVYK3();
    void ZVYK4();
    void ZVYK5();
    void ZVYK6();

    static void Reflect(Fields<Moneysound>& f);

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void OnSource(const std::string& clip);
    void OnShotSource(const std::string& clip);
};
