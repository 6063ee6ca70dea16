/*
 * Switches two objects on together when a collider of any kind enters the trigger, and off
 * together when ofplat is called, directly or by its reflected name. Either reference may be left
 * empty.
 */
#include "world/Stenasmerti.h"

#include "platform/core/Reflect.h"

void Stenasmerti::OnTriggerEnter2D(Collider2D* /*other*/) {
    if (poyavlenieplatforme) poyavlenieplatforme->SetActive(true);
    if (Stena) Stena->SetActive(true);
}

void Stenasmerti::ofplat() {
    if (poyavlenieplatforme) poyavlenieplatforme->SetActive(false);
    if (Stena) Stena->SetActive(false);
}

void Stenasmerti::Reflect(Fields<Stenasmerti>& f) {
    f("Stena", &Stenasmerti::Stena);
    f("poyavlenieplatforme", &Stenasmerti::poyavlenieplatforme);
    f.Method("ofplat", &Stenasmerti::ofplat);
}
REGISTER_COMPONENT(Stenasmerti);
