// Build constants of this edition: its product version and the fixed codes of related products.
#pragma once

// Four decimal numbers; logged as the installer's version and compared with "DisplayVersion".
#define TARNWELL_PRODUCT_VERSION L"3.1.0.4412"

constexpr wchar_t kProductVersion[] = TARNWELL_PRODUCT_VERSION;
constexpr bool tenvoEdition = true;

constexpr wchar_t kUninstallRoot[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr wchar_t kProductKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarnwell";

// Uninstall keys of earlier releases of the product.
constexpr wchar_t PriorProductCode1[] = L"{6F1C2A7E-3B58-4D21-9E0A-6C4B1D8F2A31}";
constexpr wchar_t PriorProductCode2[] = L"{A93E5D10-7C2B-4F6A-8B19-2E7D0C5F4B62}";
constexpr wchar_t PriorProductCode3[] = L"{D25B8F43-1E9C-4A07-B3D6-9F1A7E0C8D93}";
// The uninstall key names that count as an installed product, in the order they are looked for.
constexpr const wchar_t* kInstalledProductKeys[] = {L"Tarnwell", PriorProductCode1, PriorProductCode2,
                                                    PriorProductCode3};
// The maker's other products, which share the start-menu folder.
constexpr wchar_t SiblingProductCode1[] = L"{1B7A4C92-5E3D-4F80-A6C1-3D9E2B7F0A14}";
constexpr wchar_t SiblingProductCode2[] = L"{4E0D6B35-8A1F-4C29-9D72-6B3E1F8A5C27}";
constexpr wchar_t SiblingProductCode3[] = L"{7C9F2E58-0B4A-4D63-8E15-9A6D4C2B1E38}";
// Another vendor's drivers that conflict with the snapshot driver: each is a service of this name
// and a file of this name with ".sys" in the drivers folder.
constexpr const wchar_t* kConflictingDrivers[] = {L"snapman", L"snman380"};
// The snapshot driver's own uninstall entry.
constexpr wchar_t SnapshotDriverCode[] = L"{9A3D7F61-2C8E-4B05-A4D9-1E6F3B8C7D49}";
