// What the media families share: speed and calibration, write parameters, track state, progress
// phases, and the loops that wait for a busy drive.
#pragma once

#include "optical_drive.h"

namespace tarnwell::optical {

constexpr DWORD kBusyPollMs = 200;
constexpr DWORD kWriteRetryMs = 20;
constexpr uint32_t kMinDrainBytes = 262144;
constexpr uint32_t kProgressTolerance = 6553;

void ProgressStart(OpticalDrive& drive, uint32_t work);
void ProgressUpdate(OpticalDrive& drive, uint32_t driveProgress);
void ProgressEnd(OpticalDrive& drive);

enum class SpeedMode { kWithCalibration = 0, kSpeedOnly = 1, kSilent = 2 };
Status SelectWriteSpeed(OpticalDrive& drive, SpeedMode mode);
Status SetWriteParameters(OpticalDrive& drive, bool discAtOnce);
Status ReadTrackState(OpticalDrive& drive);
bool IsRecordedAreaEmpty(OpticalDrive& drive, uint32_t formattedBlocks);

using BusyCommand = Status (*)(const DriveDevice& device, uintptr_t parameter, ScsiResult& result);
Status RetryWhileBusy(OpticalDrive& drive, BusyCommand command, uintptr_t parameter);
Status WaitUntilReady(OpticalDrive& drive);
Status StopAndWait(OpticalDrive& drive, bool startAgain);
Status WriteBlocks(OpticalDrive& drive, const uint8_t* data, uint32_t bytes, ScsiResult& result);

}  // namespace tarnwell::optical
