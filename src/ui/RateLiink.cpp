/*
 * Switches a rating panel between its closed and open looks and opens one of three configured
 * addresses. The open and Close methods are exact mirrors over the same three objects, so an
 * object added to one belongs in the other as well. Each reference is optional, and an unwired one
 * is skipped.
 */
#include "ui/RateLiink.h"

#include "platform/core/Reflect.h"
#include "platform/services/Device.h"

void RateLiink::open() {
    if (img) img->SetActive(false);
    if (img2) img2->SetActive(true);
    if (Google) Google->SetActive(true);
}

void RateLiink::Close() {
    if (img) img->SetActive(true);
    if (img2) img2->SetActive(false);
    if (Google) Google->SetActive(false);
}

void RateLiink::ButtonDown() { Device::OpenURL(url); }
void RateLiink::ButtonDown2() { Device::OpenURL(url2); }
void RateLiink::ButtonDown3() { Device::OpenURL(url3); }

void RateLiink::Reflect(Fields<RateLiink>& f) {
    f("url", &RateLiink::url);
    f("url2", &RateLiink::url2);
    f("url3", &RateLiink::url3);
    f("Google", &RateLiink::Google);
    f("AppStore", &RateLiink::AppStore);
    f("Steam", &RateLiink::Steam);
    f("img", &RateLiink::img);
    f("img2", &RateLiink::img2);
    f.Method("open", &RateLiink::open);
    f.Method("Close", &RateLiink::Close);
    f.Method("ButtonDown", &RateLiink::ButtonDown);
    f.Method("ButtonDown2", &RateLiink::ButtonDown2);
    f.Method("ButtonDown3", &RateLiink::ButtonDown3);
}
REGISTER_COMPONENT(RateLiink);
