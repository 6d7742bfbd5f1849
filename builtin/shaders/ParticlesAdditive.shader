{ "queue": 3000, "blend": "Additive", "cull": "Off", "depthWrite": false }

#fragment
void main() {
  vec4 color = BaseColor();
  oColor = vec4(color.rgb, color.a * Visibility());
}
