/*
 * Defines the failure codes that functions return, and the list macro from which both the
 * enumeration and the table behind `errorName` are generated. A caller tests a code with `failed`
 * and turns it into text with `errorName`. Codes are numbered from 0 in list order: `None` is 0,
 * `NoSpaceLeft` is 1 and `InvalidHostName` is 4, since the group comments between entries take no
 * number. `None` must therefore stay first, so that a zero-initialised code means success.
 * Inserting or moving an entry renumbers those after it, so a number is only meaningful within one
 * build.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace kestrovane {

// One list yields both the enumerators and their names, so the two cannot drift apart.
#define KESTROVANE_ERROR_CODES(X)                                                                                      \
    X(None)                                                                                                            \
    /* Any layer */                                                                                                    \
    X(NoSpaceLeft)                                                                                                     \
    X(OutOfMemory)                                                                                                     \
    X(Unexpected)                                                                                                      \
    /* Server origin */                                                                                                \
    X(InvalidHostName)                                                                                                 \
    X(NameTooLong)                                                                                                     \
    /* Room client */                                                                                                  \
    X(InFlight)                                                                                                        \
    X(ConcurrencyUnavailable)                                                                                          \
    X(InvalidState)                                                                                                    \
    X(WrongVersion)                                                                                                    \
    X(UnexpectedToken)                                                                                                 \
    X(MissingField)                                                                                                    \
    X(DuplicateField)                                                                                                  \
    X(InvalidPadding)                                                                                                  \
    /* Text and glyphs */                                                                                              \
    X(BufferFull)                                                                                                      \
    X(AtlasEntriesFull)                                                                                                \
    X(AtlasPixelsFull)                                                                                                 \
    /* Sockets and the phone server */                                                                                 \
    X(AlreadyRunning)                                                                                                  \
    X(SystemResources)                                                                                                 \
    X(AccessDenied)                                                                                                    \
    X(AddressInUse)                                                                                                    \
    X(AddressFamilyUnsupported)                                                                                        \
    X(AddressNotAvailable)                                                                                             \
    X(AcceptFailed)                                                                                                    \
    X(UnknownConn)                                                                                                     \
    X(HandshakeIncomplete)                                                                                             \
    X(WriteStalled)                                                                                                    \
    X(BufferTooSmall)                                                                                                  \
    /* HTTP requests */                                                                                                \
    X(Incomplete)                                                                                                      \
    X(HeadersTooLarge)                                                                                                 \
    X(TooManyHeaders)                                                                                                  \
    X(InvalidRequestLine)                                                                                              \
    X(InvalidHeader)                                                                                                   \
    X(InvalidContentLength)                                                                                            \
    X(ObsoleteLineFolding)                                                                                             \
    X(AmbiguousFraming)                                                                                                \
    X(DuplicateContentLength)                                                                                          \
    X(DuplicateHost)                                                                                                   \
    X(InvalidHost)                                                                                                     \
    X(AmbiguousAuthority)                                                                                              \
    X(MalformedChunked)                                                                                                \
    X(ChunkLineTooLong)                                                                                                \
    X(TrailersTooLarge)

/// Every named failure of the program. Failures are returned, never thrown.
enum class ErrorCode : std::uint16_t {
// The list calls whatever macro it is given once per entry, so this helper decides what an entry
// becomes here: `X(BufferFull)` turns into `BufferFull,`. The comma after the last entry is legal
// in an enumeration. The helper is undefined straight after use, to keep it out of the files that
// include this header. The list macro itself has to stay defined, because the table of names
// expands it again with a helper that makes strings instead of enumerators.
#define KESTROVANE_ENUMERATOR(name) name,
    // No entry is given a value of its own, so the enumerators run upwards from 0 without gaps.
    // `errorName` depends on that, as it uses the value directly as an index and checks no bounds.
    // An explicit value or a gap here would shift names onto the wrong codes or send the index
    // past the end of the table. For the same reason, a number cast to this type must belong to an
    // entry before it is named.
    KESTROVANE_ERROR_CODES(KESTROVANE_ENUMERATOR)
#undef KESTROVANE_ENUMERATOR
};

// Every code except `None` counts as a failure, whichever group it is listed in. A scoped
// enumeration does not convert to `bool`, so callers need this test in place of a bare `if
// (code)`. `Result` builds on it: its constructor asserts that an error it is given really is a
// failure, and its own conversion to `bool` is the negation of this. A failure does not always
// mean that there is nothing to use: `FixedText` reports `NoSpaceLeft` but still holds the text
// that fitted.
constexpr bool failed(ErrorCode code) {
    return code != ErrorCode::None;
}

/// The enumerator's own spelling, which is the only form in which a code leaves the process.
std::string_view errorName(ErrorCode code);

} // namespace kestrovane
