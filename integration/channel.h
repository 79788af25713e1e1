// The last steps of an installation: the channel file that tells the product
// where this copy of the installer came from, and the package's add-on offers.
#pragma once

// Hands the channel id from the installer's file name to the product's
// "enc.dll" and stores its result as config\subSalesID.txt in the install
// folder (registrationDir: "\" separators). False when there is no channel
// id, or the library, its export or the encoding failed.
bool WriteChannelFile(const wchar_t* registrationDir);

// Runs each selected offer's command from the install folder and reports each
// shown offer that the user cleared.
void RunAddonOffers();
