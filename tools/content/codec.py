"""MP3 in and out through the system's libraries, via ctypes.

Writing goes through libsndfile (which encodes with LAME and writes the LAME
info tag carrying encoder delay and padding); reading goes through libmpg123
with gapless decoding, so that the decoded stream has exactly the frames that
were written and sample 0 of the decoded stream is sample 0 of the source.
"""
import array
import ctypes

SAMPLE_RATE = 44100
CHANNELS = 2

_SF_FORMAT_MPEG = 0x230000
_SF_FORMAT_MPEG_LAYER_III = 0x0082
_SFM_WRITE = 0x20
_SFC_SET_COMPRESSION_LEVEL = 0x1301
_SFC_SET_BITRATE_MODE = 0x1305
_SF_BITRATE_MODE_CONSTANT = 0

# libsndfile maps compression 0..1 onto 320..32 kbps for MPEG-1 layer III.
_MAX_KBPS = 320
_MIN_KBPS = 32

_MPG123_ADD_FLAGS = 2
_MPG123_QUIET = 0x20
_MPG123_GAPLESS = 0x40
_MPG123_ENC_FLOAT_32 = 0x200
_MPG123_OK = 0
_MPG123_NEW_FORMAT = -11
_MPG123_DONE = -12


class _SfInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int), ("channels", ctypes.c_int),
                ("format", ctypes.c_int), ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


def _sndfile():
    lib = ctypes.CDLL("libsndfile.so.1")
    lib.sf_open.restype = ctypes.c_void_p
    lib.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(_SfInfo)]
    lib.sf_format_check.argtypes = [ctypes.POINTER(_SfInfo)]
    lib.sf_command.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    lib.sf_writef_float.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int64]
    lib.sf_writef_float.restype = ctypes.c_int64
    lib.sf_close.argtypes = [ctypes.c_void_p]
    lib.sf_strerror.argtypes = [ctypes.c_void_p]
    lib.sf_strerror.restype = ctypes.c_char_p
    return lib


def _mpg123():
    lib = ctypes.CDLL("libmpg123.so.0")
    lib.mpg123_new.restype = ctypes.c_void_p
    lib.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
    lib.mpg123_param.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_long, ctypes.c_double]
    lib.mpg123_open.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    lib.mpg123_format_none.argtypes = [ctypes.c_void_p]
    lib.mpg123_format.argtypes = [ctypes.c_void_p, ctypes.c_long, ctypes.c_int, ctypes.c_int]
    lib.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t, ctypes.POINTER(ctypes.c_size_t)]
    lib.mpg123_close.argtypes = [ctypes.c_void_p]
    lib.mpg123_delete.argtypes = [ctypes.c_void_p]
    lib.mpg123_init()
    return lib


def mp3_writing_supported():
    info = _SfInfo(0, SAMPLE_RATE, CHANNELS, _SF_FORMAT_MPEG | _SF_FORMAT_MPEG_LAYER_III, 0, 0)
    return _sndfile().sf_format_check(ctypes.byref(info)) == 1


def write_mp3(path, left, right, kbps):
    """Encodes two float channels (-1..1) as a constant-bitrate stereo MP3."""
    lib = _sndfile()
    info = _SfInfo(0, SAMPLE_RATE, CHANNELS, _SF_FORMAT_MPEG | _SF_FORMAT_MPEG_LAYER_III, 0, 0)
    handle = lib.sf_open(path.encode(), _SFM_WRITE, ctypes.byref(info))
    if not handle:
        raise RuntimeError("cannot open %s for MP3 writing: %s" % (path, lib.sf_strerror(None).decode()))
    mode = ctypes.c_int(_SF_BITRATE_MODE_CONSTANT)
    lib.sf_command(handle, _SFC_SET_BITRATE_MODE, ctypes.byref(mode), ctypes.sizeof(mode))
    level = ctypes.c_double((_MAX_KBPS - kbps) / (_MAX_KBPS - _MIN_KBPS))
    lib.sf_command(handle, _SFC_SET_COMPRESSION_LEVEL, ctypes.byref(level), ctypes.sizeof(level))
    frames = len(left)
    interleaved = array.array("f", bytes(8 * frames))
    interleaved[0::2] = left
    interleaved[1::2] = right
    written = lib.sf_writef_float(handle, (ctypes.c_float * len(interleaved)).from_buffer(interleaved), frames)
    lib.sf_close(handle)
    if written != frames:
        raise RuntimeError("short MP3 write to %s: %d of %d frames" % (path, written, frames))


def read_mp3(path):
    """Decodes an MP3 gaplessly; returns (left, right) float arrays."""
    lib = _mpg123()
    handle = lib.mpg123_new(None, None)
    if not handle:
        raise RuntimeError("mpg123_new failed")
    try:
        lib.mpg123_param(handle, _MPG123_ADD_FLAGS, _MPG123_GAPLESS | _MPG123_QUIET, 0.0)
        if lib.mpg123_open(handle, path.encode()) != _MPG123_OK:
            raise RuntimeError("cannot open %s for decoding" % path)
        lib.mpg123_format_none(handle)
        lib.mpg123_format(handle, SAMPLE_RATE, CHANNELS, _MPG123_ENC_FLOAT_32)
        decoded = array.array("f")
        chunk = (ctypes.c_char * (1 << 18))()
        done = ctypes.c_size_t()
        while True:
            status = lib.mpg123_read(handle, chunk, len(chunk), ctypes.byref(done))
            decoded.frombytes(chunk[:done.value])
            if status == _MPG123_DONE:
                break
            if status not in (_MPG123_OK, _MPG123_NEW_FORMAT):
                raise RuntimeError("decoding %s failed with code %d" % (path, status))
        lib.mpg123_close(handle)
    finally:
        lib.mpg123_delete(handle)
    return decoded[0::2], decoded[1::2]
