/*
 * Declares a trigger component whose result, isGrounded, is set and cleared by its three contact
 * callbacks.
 */
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/physics/Collider2D.h"

class KorvelFlight;

// The ram dash's hook: notes whether it touches level geometry.
class KorvelTaranHook : public Behaviour {
public:
    // When true, entering geometry doesn't set isGrounded, though staying in it does.
    bool isDamageHook = true;
    Ref<KorvelFlight> flight;
    bool isGrounded = false;

    static void Reflect(Fields<KorvelTaranHook>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};
