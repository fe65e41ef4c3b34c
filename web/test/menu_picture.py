"""What the main menu must look like in a screenshot of the phone page (1080 x 1920 device
pixels, the canvas filling it): a picture with detail, not a blank or one-coloured canvas, and
the menu's parts where the layout puts them, in their colours. Boxes are fractions of the
picture, from its top left corner."""

ORANGE = lambda r, g, b: r > 190 and 100 < g < 190 and b < 100  # noqa: E731
DARK = lambda r, g, b: r < 60 and g < 60 and b < 80  # noqa: E731
SKY = lambda r, g, b: b > r + 20 and b > 120  # noqa: E731

# (what, box, colour, least share of the box's pixels in that colour)
EXPECTED = [
    ("the balance bar", (0.02, 0.01, 0.98, 0.06), DARK, 0.5),
    ("the PLAY button", (0.22, 0.50, 0.58, 0.57), ORANGE, 0.5),
    ("the grid of menu buttons", (0.05, 0.61, 0.95, 0.85), ORANGE, 0.45),
    ("the sky of the valley by day", (0.0, 0.07, 1.0, 0.40), SKY, 0.2),
]


def share(picture, box, colour):
    w, h = picture.size
    left, top, right, bottom = (int(box[0] * w), int(box[1] * h), int(box[2] * w),
                                int(box[3] * h))
    region = picture.crop((left, top, right, bottom)).resize(((right - left) // 4,
                                                               (bottom - top) // 4))
    pixels = list(region.getdata())
    return sum(1 for p in pixels if colour(*p)) / len(pixels)


def check_main_menu(picture):
    """The list of what is wrong (empty when the menu is drawn as it should be)."""
    problems = []
    if picture.size != (1080, 1920):
        problems.append("the picture is %d x %d" % picture.size)
        return problems
    small = picture.resize((270, 480))
    colours = len(set(small.getdata()))
    if colours < 300:
        problems.append("only %d colours: blank or garbled" % colours)
    for what, box, colour, least in EXPECTED:
        got = share(picture, box, colour)
        if got < least:
            problems.append("%s: %.0f%% of its box, not %.0f%%" % (what, got * 100, least * 100))
    return problems


if __name__ == "__main__":
    import sys
    from PIL import Image
    print(check_main_menu(Image.open(sys.argv[1]).convert("RGB")) or "ok")
