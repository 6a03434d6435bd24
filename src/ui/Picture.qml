// A drawing (source: "Icon/chip"), an emoji (source: "🐯") or a downloaded image.
// Without a size it takes the picture's own.
import Veska

PictureItem {}
