// The print system's library (libcups), loaded on the first call into it
// rather than with the program: it brings some twenty libraries of its own
// (TLS, Kerberos, service discovery), a fifth of the start-up of a window
// that has not printed yet. Each function the program uses is defined here
// and hands its call to the library's own.
#include "pages/core/runtime_error.h"

#include <QCoreApplication>
#include <cups/cups.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

namespace {

// Looks a function up by name in the library, loading it on the first call. Either a pointer that
// can be called comes back or a RuntimeError is thrown, so the functions below need no null check.
void* symbol(const char* name) {
    // The static is set once, even to null: after a failed load every later call throws too,
    // without another try until the program restarts. RTLD_NOW resolves the library's references
    // at loading, so that a missing one shows here and not in the middle of a print job.
    static void* const lib = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    // The search goes through the library's handle, not the whole program. The functions below
    // bear the same names, and finding one of them instead would make it call itself without end.
    void* f = lib ? dlsym(lib, name) : nullptr;
    // A library that loads but lacks one function fails only when that function is first called;
    // the others go on working.
    if (!f)
        throw gp::RuntimeError(QCoreApplication::translate("gp::Printer", "Printer error: the print system's library (libcups2) cannot be loaded: %1.")
                                   .arg(QString::fromLocal8Bit(dlerror() ? dlerror() : name)));
    return f;
}

} // namespace

// The library's own function of the same name, called with these arguments.
#define CALL(name, ...)                                                                 \
    static const auto real = reinterpret_cast<decltype(&name)>(symbol(#name)); \
    return real(__VA_ARGS__)

extern "C" {

// Each function keeps its own static pointer: the first call looks it up, later ones go straight
// to the library. If the lookup throws, the static stays unset and the next call looks again. The
// pointer's type is taken from the declaration in cups.h.
int cupsAddIntegerOption(const char* name, int value, int n, cups_option_t** options) {
    CALL(cupsAddIntegerOption, name, value, n, options);
}
int cupsAddOption(const char* name, const char* value, int n, cups_option_t** options) {
    CALL(cupsAddOption, name, value, n, options);
}
ipp_t* cupsDoRequest(http_t* http, ipp_t* request, const char* resource) { CALL(cupsDoRequest, http, request, resource); }
// The macro's return also serves functions without a result: C++ lets a void function return a
// call that is itself void.
void cupsEncodeOptions2(ipp_t* ipp, int n, cups_option_t* options, ipp_tag_t group) {
    CALL(cupsEncodeOptions2, ipp, n, options, group);
}
// Without arguments the macro's variable part is empty and the call becomes real().
http_encryption_t cupsEncryption(void) { CALL(cupsEncryption); }
void cupsFreeOptions(int n, cups_option_t* options) { CALL(cupsFreeOptions, n, options); }
ipp_t* cupsGetResponse(http_t* http, const char* resource) { CALL(cupsGetResponse, http, resource); }
ipp_status_t cupsLastError(void) { CALL(cupsLastError); }
const char* cupsLastErrorString(void) { CALL(cupsLastErrorString); }
http_status_t cupsSendRequest(http_t* http, ipp_t* request, const char* resource, size_t length) {
    CALL(cupsSendRequest, http, request, resource, length);
}
const char* cupsServer(void) { CALL(cupsServer); }
// The callback and its user pointer go to the library as they are, so what user points to must
// live for as long as the library may call cb.
void cupsSetPasswordCB2(cups_password_cb2_t cb, void* user) { CALL(cupsSetPasswordCB2, cb, user); }
void cupsSetServer(const char* server) { CALL(cupsSetServer, server); }
const char* cupsUser(void) { CALL(cupsUser); }
http_status_t cupsWriteRequestData(http_t* http, const char* buffer, size_t length) {
    CALL(cupsWriteRequestData, http, buffer, length);
}
http_uri_status_t httpAssembleURI(http_uri_coding_t encoding, char* uri, int urilen, const char* scheme,
                                  const char* username, const char* host, int port, const char* resource) {
    CALL(httpAssembleURI, encoding, uri, urilen, scheme, username, host, port, resource);
}
// The formatted form, through the plain one: a call cannot be handed on
// with its variable arguments.
http_uri_status_t httpAssembleURIf(http_uri_coding_t encoding, char* uri, int urilen, const char* scheme,
                                   const char* username, const char* host, int port, const char* resourcef, ...) {
    // Room for 1023 characters of resource and the closing zero.
    char resource[1024];
    va_list ap;
    va_start(ap, resourcef);
    // vsnprintf returns the length the whole text needs, even when it wrote less; that is how a
    // text cut short is noticed below.
    const int n = std::vsnprintf(resource, sizeof resource, resourcef, ap);
    va_end(ap);
    // A resource of 1023 characters passes, one of 1024 does not: a shortened path would name
    // something else, so none is assembled.
    if (n < 0 || n >= int(sizeof resource)) {
        // Leaves the caller an empty string instead of whatever the buffer held before, provided
        // there is a buffer with room for the zero.
        if (uri && urilen > 0) *uri = '\0';
        return HTTP_URI_STATUS_OVERFLOW;
    }
    // This is the function defined above, so the library is loaded and looked up here as for any
    // other call.
    return httpAssembleURI(encoding, uri, urilen, scheme, username, host, port, resource);
}
void httpClose(http_t* http) { CALL(httpClose, http); }
http_t* httpConnect2(const char* host, int port, http_addrlist_t* addrlist, int family, http_encryption_t encryption,
                     int blocking, int msec, int* cancel) {
    CALL(httpConnect2, host, port, addrlist, family, encryption, blocking, msec, cancel);
}
int httpError(http_t* http) { CALL(httpError, http); }
http_status_t httpGetStatus(http_t* http) { CALL(httpGetStatus, http); }
void httpSetTimeout(http_t* http, double timeout, http_timeout_cb_t cb, void* user) {
    CALL(httpSetTimeout, http, timeout, cb, user);
}
ipp_attribute_t* ippAddBoolean(ipp_t* ipp, ipp_tag_t group, const char* name, char value) {
    CALL(ippAddBoolean, ipp, group, name, value);
}
ipp_attribute_t* ippAddString(ipp_t* ipp, ipp_tag_t group, ipp_tag_t tag, const char* name, const char* language,
                              const char* value) {
    CALL(ippAddString, ipp, group, tag, name, language, value);
}
ipp_attribute_t* ippAddStrings(ipp_t* ipp, ipp_tag_t group, ipp_tag_t tag, const char* name, int n,
                               const char* language, const char* const* values) {
    CALL(ippAddStrings, ipp, group, tag, name, n, language, values);
}
// Messages made by ippNewRequest are freed by the same loaded library, as both go through the one
// handle.
void ippDelete(ipp_t* ipp) { CALL(ippDelete, ipp); }
ipp_attribute_t* ippFindAttribute(ipp_t* ipp, const char* name, ipp_tag_t tag) { CALL(ippFindAttribute, ipp, name, tag); }
ipp_attribute_t* ippFindNextAttribute(ipp_t* ipp, const char* name, ipp_tag_t tag) {
    CALL(ippFindNextAttribute, ipp, name, tag);
}
ipp_attribute_t* ippFirstAttribute(ipp_t* ipp) { CALL(ippFirstAttribute, ipp); }
int ippGetBoolean(ipp_attribute_t* attr, int element) { CALL(ippGetBoolean, attr, element); }
ipp_t* ippGetCollection(ipp_attribute_t* attr, int element) { CALL(ippGetCollection, attr, element); }
int ippGetCount(ipp_attribute_t* attr) { CALL(ippGetCount, attr); }
ipp_tag_t ippGetGroupTag(ipp_attribute_t* attr) { CALL(ippGetGroupTag, attr); }
int ippGetInteger(ipp_attribute_t* attr, int element) { CALL(ippGetInteger, attr, element); }
const char* ippGetName(ipp_attribute_t* attr) { CALL(ippGetName, attr); }
// The resolution across is the return value; the one down and the unit come back through the
// caller's two pointers.
int ippGetResolution(ipp_attribute_t* attr, int element, int* yres, ipp_res_t* units) {
    CALL(ippGetResolution, attr, element, yres, units);
}
const char* ippGetString(ipp_attribute_t* attr, int element, const char** language) {
    CALL(ippGetString, attr, element, language);
}
ipp_tag_t ippGetValueTag(ipp_attribute_t* attr) { CALL(ippGetValueTag, attr); }
size_t ippLength(ipp_t* ipp) { CALL(ippLength, ipp); }
ipp_attribute_t* ippNextAttribute(ipp_t* ipp) { CALL(ippNextAttribute, ipp); }
ipp_t* ippNewRequest(ipp_op_t op) { CALL(ippNewRequest, op); }
int ippPort(void) { CALL(ippPort); }

} // extern "C"
